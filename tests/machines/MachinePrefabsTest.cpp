#include <gtest/gtest.h>

#include <string>

#include "platform/data/Assets.h"
#include "platform/data/Template.h"
#include "platform/packages/VehicleController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/testing/Harness.h"

using namespace plat;

namespace {
int countWheels(Transform& t) {
    int n = static_cast<int>(t.object().getAll<WheelCollider>().size());
    for (auto* c : t.children()) n += countWheels(*c);
    return n;
}
bool hasTag(Transform& t, const std::string& tag) {
    if (t.object().compareTag(tag)) return true;
    for (auto* c : t.children())
        if (hasTag(*c, tag)) return true;
    return false;
}
}  // namespace

// Every vehicle slot: child 0 standard, child 1 pro, each a drivable body on
// four wheels with its sound object, its task script where it has one, and
// its tool tagged for the task zones. The standard model comes up for a
// player who does not own the pro one.
TEST(MachinePrefabsTest, EverySlotHoldsTwoDrivableModels) {
    struct Case {
        const char* file;
        const char* script;  // "" for the drivable-only machines
        const char* toolTag;
    };
    const Case cases[] = {
        {"truck", "TuckScript", "truckbody"},
        {"forklift", "ForkLifterPro", "Picked"},
        {"digger", "DiggerScript", "bucket"},
        {"transporter", "TransporterTuckScript", ""},
        {"new-transporter", "TransporterTuckScript", ""},
        {"road-roller", "", "Roller"},
        {"concrete-machine", "", ""},
        {"road-concrete-machine", "", ""},
        {"sand-thrower", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        plat::testing::Harness h;
        auto assets = Assets::create(GB_SOURCE_ASSETS);
        Assets::setCurrent(assets);
        SceneObject& slot = instantiate(Template(assets, std::string("prefabs/machines/") + c.file + ".json"));
        h.frames(1);
        ASSERT_EQ(slot.transform().childCount(), 2);
        for (int i = 0; i < 2; ++i) {
            SceneObject& m = slot.transform().child(i).object();
            EXPECT_NE(m.get<RigidBody>(), nullptr);
            EXPECT_NE(m.get<VehicleController>(), nullptr);
            EXPECT_EQ(countWheels(m.transform()), 4);
            EXPECT_TRUE(hasTag(m.transform(), "mysounds"));
            if (*c.toolTag) {
                EXPECT_TRUE(hasTag(m.transform(), c.toolTag));
            }
            bool scripted = false;
            for (auto& comp : m.components()) scripted |= comp->typeName() == c.script;
            EXPECT_EQ(scripted, *c.script != 0);
        }
        EXPECT_TRUE(slot.transform().child(0).object().activeSelf());
        EXPECT_FALSE(slot.transform().child(1).object().activeSelf());
    }
}
