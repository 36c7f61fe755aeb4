#pragma once
#include <string>

#include "platform/anim/AnimationController.h"
#include "platform/core/Handle.h"
#include "platform/math/Vec3.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// Picks a hero model's pose from how it moves, whoever moves it (the walker,
// the building level, the flight): the animation bool "walk" while it goes
// faster than walkSpeed over the ground, "fly" while the ground below is
// farther than flyHeight (no ground at all, as on the selection turntable,
// counts as standing).
class HeroPose : public plat::Behaviour {
public:
    plat::Ref<plat::AnimationController> anim;  // its own when unset
    float walkSpeed = 0.3f;                     // metres per second
    float flyHeight = 1.f;                      // metres

    bool walking() const noexcept { return walking_; }
    bool flying() const noexcept { return flying_; }

    static void describe(plat::Schema<HeroPose>& s);
    std::string typeName() const override { return "HeroPose"; }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    plat::Vec3 last_{};
    bool walking_ = false, flying_ = false;
};

}  // namespace game
