#pragma once
#include <string>

#include "platform/anim/AnimationController.h"
#include "platform/core/Handle.h"
#include "platform/math/Vec3.h"
#include "platform/world/Behaviour.h"
#include "platform/world/Transform.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// Walks its rigid body forward on "Vertical" (never backwards), turning
// towards the camera's view as it goes, and cross-fades the model (the first
// child) between its walking and idle states.
class ThirdPersonMovement : public plat::Behaviour {
public:
    plat::Ref<plat::Transform> mainCamera;
    float speed = 6;
    plat::Vec3 moveDirection{};
    std::string WalkingAnim = "Walk", IdleAnim = "Idle";
    plat::Ref<plat::AnimationController> anim;  // on the first child, taken at the first frame

    static void describe(plat::Schema<ThirdPersonMovement>& s);
    std::string typeName() const override { return "ThirdPersonMovement"; }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void play(const std::string& state);
};

}  // namespace game
