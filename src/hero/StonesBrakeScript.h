#pragma once
#include <string>

#include "platform/anim/AnimationController.h"
#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/time/Routine.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace plat {
template <class T>
class Schema;
class Collider;
}  // namespace plat

namespace game {

// The animated character of the stone-breaking levels: the fire button sets
// its "shoot" animation bool; a "hand" body reaching it fades the screen and
// places the character at the hand (kinematic for a moment).
class StonesBrakeScript : public plat::Behaviour {
public:
    static inline plat::ProcessStatic<plat::Keep<StonesBrakeScript>> instance;
    plat::Ref<plat::AnimationController> anim;

    void Shoot(bool status);

    static void describe(plat::Schema<StonesBrakeScript>& s);
    std::string typeName() const override { return "StonesBrakeScript"; }

protected:
    void onStart() override;
    void onTriggerEnter(plat::Collider& other) override;

private:
    plat::Routine<> place(plat::Ref<plat::SceneObject> hand);
};

}  // namespace game
