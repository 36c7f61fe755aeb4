#pragma once
#include <string>

#include "platform/anim/AnimationController.h"
#include "platform/core/Handle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// A drill needle on a button: each press flips it; while on, its animation
// and its trigger volume are enabled and the drill sound plays.
class NeedleScript : public plat::Behaviour {
public:
    plat::Ref<plat::AnimationController> needleAnim;
    plat::Ref<plat::BoxCollider> NeedleTrigger;
    bool isActive = false;

    void ActiveNeedle();

    static void describe(plat::Schema<NeedleScript>& s);
    std::string typeName() const override { return "NeedleScript"; }

protected:
    void onStart() override { isActive = false; }
};

}  // namespace game
