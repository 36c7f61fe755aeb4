#pragma once
#include "platform/core/Handle.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace game {

// Dust shown while a "StratEffect" volume stays, hidden when it leaves.
class EnanleDustEffect : public plat::Behaviour {
public:
    plat::Ref<plat::SceneObject> objectEnable;

    static void describe(plat::Schema<EnanleDustEffect>& s);
    std::string typeName() const override { return "EnanleDustEffect"; }

protected:
    void onTriggerStay(plat::Collider& other) override;
    void onTriggerExit(plat::Collider& other) override;
};

}  // namespace game
