#pragma once
// Small builders for menu tests: plain objects, labels, buttons, sliders, and
// empty stand-ins for the scenes a menu moves on to.
#include <string>

#include "monetise/RewardedAdsController.h"
#include "platform/reflect/Reflection.h"
#include "platform/testing/Harness.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/world/Scene.h"
#include "platform/world/World.h"

namespace menutest {

inline plat::SceneObject& obj(plat::testing::Harness& h, const std::string& name, bool active = true) {
    auto& o = h.object(name);
    o.setActive(active);
    return o;
}
inline plat::Text& text(plat::testing::Harness& h, const std::string& name) { return h.object(name).add<plat::Text>(); }
inline plat::Button& button(plat::testing::Harness& h, const std::string& name) {
    return h.object(name).add<plat::Button>();
}

// Empty scenes under the names a menu loads.
inline void defineEmptyScenes(std::initializer_list<const char*> names) {
    for (const char* n : names) plat::Scenes::define(n, [](plat::World&) { return plat::success(); });
}

// A controller that only counts requests, installed as the static instance.
inline plat::Keep<game::RewardedAdsController> adController(plat::testing::Harness& h) {
    auto& c = h.spawn<game::RewardedAdsController>("Ads");
    game::RewardedAdsController::Instance = plat::Keep<game::RewardedAdsController>(c);
    return plat::Keep<game::RewardedAdsController>(c);
}

// Calls a handler the way the reward dispatcher does: by type and operation name, on the type's static instance.
inline void rewardByName(plat::World& w, const char* type, const char* op) {
    const plat::TypeInfo* t = plat::Reflection::find(type);
    ASSERT_NE(t, nullptr) << type;
    const plat::FieldInfo* inst = t->staticField("instance");
    ASSERT_NE(inst, nullptr) << type << ".instance";
    plat::Object* target = inst->target(nullptr, -1);
    ASSERT_NE(target, nullptr) << type << ".instance is not set";
    const plat::OpInfo* o = t->op(op);
    ASSERT_NE(o, nullptr) << type << "." << op;
    auto err = plat::Reflection::call(*t, target, *o, nullptr, plat::worldContext(w));
    EXPECT_EQ(err, "") << type << "." << op;
}

}  // namespace menutest
