/*
 * Places a camera on a sphere round the raised target after the frame's other updates. Input
 * changes yaw and pitch first, then a turn in progress pulls yaw towards its angle, and the
 * position follows from both.
 */
#include "platform/packages/OrbitCamera.h"

#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/packages/PickCamera.h"
#include "platform/time/Time.h"
#include "platform/world/Transform.h"

namespace plat {

namespace {
constexpr float kResetDelay = 0.5f;                   // seconds until the reset routine clears the flag
constexpr float kMinPitch = -30.f, kMaxPitch = 80.f;  // degrees
}  // namespace

void OrbitCamera::TurnTo(float angle) {
    turnAngle = angle;
    turnFlag = true;
}

Routine<> OrbitCamera::resetTurn(float angle) {
    turnAngle = angle;
    co_await seconds(kResetDelay);
    // Clears the flag whoever set it, so a TurnTo made during the wait ends here too.
    turnFlag = false;
}

void OrbitCamera::ResetTurn(float angle) { startRoutine(resetTurn(angle), "resetTurn"); }

void OrbitCamera::onLateUpdate() {
    float dt = Time::delta();
    if (useInput) {
        yaw += Input::getAxis("Mouse X") * lookSensitivity;
        pitch = M::clamp(pitch - Input::getAxis("Mouse Y") * lookSensitivity, kMinPitch, kMaxPitch);
    }
    // At a frame time of 0.02 s the share is 0.12: a gap of 50 degrees closes by 6.
    if (turnFlag) yaw = M::lerpAngle(yaw, turnAngle, dt + 0.1f);
    Transform* cam = pickCamera(*this, camera.tryGet());
    Transform* tgt = target.tryGet();
    if (!cam || !tgt) return;
    Vec3 focus = tgt->position() + Vec3{0, height, 0};
    cam->setPosition(focus + Quat::euler(pitch, yaw, 0) * Vec3{0, 0, -distance});
    cam->lookAt(focus);
}

}  // namespace plat
