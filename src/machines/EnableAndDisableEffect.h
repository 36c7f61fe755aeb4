#pragma once
#include "platform/core/Handle.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace game {

// Working effects on a road route: inside a "StratEffect" volume the working
// effect shows and `objectEnable` only while the player's vehicle stands
// (1 km/h at most); leaving shows `objectEnable` and stops the working effect.
class EnableAndDisableEffect : public plat::Behaviour {
public:
    plat::Ref<plat::SceneObject> objectEnable, particle;

    static void describe(plat::Schema<EnableAndDisableEffect>& s);
    std::string typeName() const override { return "EnableAndDisableEffect"; }

protected:
    void onTriggerStay(plat::Collider& other) override;
    void onTriggerExit(plat::Collider& other) override;
};

}  // namespace game
