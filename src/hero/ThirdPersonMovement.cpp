/*
 * Turns the "Vertical" axis into a step along the object's own forward each frame, then picks the
 * animation, turns the object and moves the body. The step is worked out before the turn, so a
 * frame's move follows the facing it began with.
 */
#include "hero/ThirdPersonMovement.h"

#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Reflection.h"
#include "platform/time/Time.h"
#include "platform/world/SceneObject.h"
#include "play/Describe.h"

namespace game {
using namespace plat;

namespace {
constexpr float kFade = 0.2f;   // seconds
constexpr float kTurn = 0.05f;  // of the way to the camera's view per frame
}  // namespace

void ThirdPersonMovement::onStart() {
    if (transform().childCount() > 0)
        anim = Ref<AnimationController>(transform().child(0).object().get<AnimationController>());
}

void ThirdPersonMovement::play(const std::string& state) {
    // This is asked every frame, so a fade starts only when the state differs; otherwise it would
    // start over each time.
    if (anim && anim->currentState() != state) anim->crossFade(state, kFade);
}

void ThirdPersonMovement::onUpdate() {
    float v = Input::getAxis("Vertical");
    Vec3 step = transform().transformDirection({0, 0, v}) * speed * Time::delta();
    moveDirection = step;
    // moveDirection keeps the backward step, but body, facing and animation are left as they were.
    if (v < 0) return;
    if (step == Vec3{}) {
        play(IdleAnim);
    } else {
        play(WalkingAnim);
        Quat own = transform().rotation();
        Quat q = M::nlerp(own, Quat::lookRotation(mainCamera->forward()), kTurn);
        // Keeping the object's own x and z stops the camera's pitch from tilting it; the mixed
        // values need normalizing to be a rotation again.
        transform().setRotation(Quat{own.x, q.y, own.z, q.w}.normalized());
    }
    RigidBody& body = object().require<RigidBody>();
    body.setPosition(body.position() + step);
}

void ThirdPersonMovement::describe(Schema<ThirdPersonMovement>& s) {
    GB_FIELD(s, mainCamera);
    GB_FIELD(s, speed);
    GB_FIELD(s, moveDirection);
    GB_FIELD(s, WalkingAnim);
    GB_FIELD(s, IdleAnim);
    GB_FIELD(s, anim);
}
GB_COMPONENT(ThirdPersonMovement);

}  // namespace game
