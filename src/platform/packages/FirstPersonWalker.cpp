/*
 * Walks a body on foot and steers its view, once per walkerUpdate. Scripted fields and input axes
 * are summed into one stick, yaw goes to the body, pitch to the head, and the motor makes the
 * move. The distance really covered, not the one asked for, then drives bob, footsteps and field
 * of view, so a walker held by a wall takes no steps. The grounded state is read on both sides of
 * the move, which fixes the order of those calls.
 */
#include "platform/packages/FirstPersonWalker.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"

namespace plat {

Transform* FirstPersonWalker::headTransform() const {
    if (auto* h = head.tryGet()) return h;
    Camera* main = Camera::main();
    // The body itself is ruled out as head: pitch written to it would overwrite the yaw.
    if (main && main->transform().isChildOf(transform()) && &main->transform() != &transform())
        return &main->transform();
    return nullptr;
}

void FirstPersonWalker::walkerStart() {
    for (int i = 0; i < hideOnStart.size(); ++i)
        if (auto* o = hideOnStart[i].tryGet()) o->setActive(false);
}

void FirstPersonWalker::walkerUpdate() {
    float dt = Time::delta();
    float x = moveX, z = moveZ;
    bool jump = jumpQueued_;
    // A queued jump lasts one update; it is not kept for a later landing.
    jumpQueued_ = false;
    running_ = run;
    float turn = 0, tilt = 0;
    if (readInput) {
        x += Input::getAxis("Horizontal");
        z += Input::getAxis("Vertical");
        jump = jump || Input::getButton("Jump");
        running_ = running_ || Input::getKey(runKey);
        turn = Input::getAxis("Mouse X") * lookSensitivity;
        tilt = Input::getAxis("Mouse Y") * lookSensitivity;
    }
    // Look: yaw on the body, pitch on the head.
    if (turn != 0) transform().setRotation(Quat::euler(0, transform().eulerAngles().y + turn, 0));
    pitch_ = M::clamp(pitch_ - tilt, minPitch, maxPitch);
    if (Transform* h = headTransform()) h->setLocalRotation(Quat::euler(pitch_, 0, 0));

    Vec3 stick{M::clamp(x, -1.f, 1.f), 0, M::clamp(z, -1.f, 1.f)};
    // A full diagonal (1, 1) has length 1.41 and is cut to 1; a half-pushed stick stays slower.
    if (stick.length() > 1.f) stick = stick.normalized();
    Vec3 dir = Quat::euler(0, transform().eulerAngles().y, 0) * stick;
    bool wasGrounded = motor.grounded();
    Vec3 before = transform().position();
    motor.move(transform(), dir * (running_ ? runSpeed : walkSpeed), dt, jump ? jumpSpeed : 0.f);
    Vec3 step = transform().position() - before;
    float walked = Vec3{step.x, 0, step.z}.length();
    if (wasGrounded && jump && !motor.grounded()) {
        jumped();
        if (auto* s = jumpSound.tryGet()) s->play();
    }
    if (motor.landed()) {
        landed();
        if (auto* s = landSound.tryGet()) s->play();
    }
    feel(headTransform(), walked, stick.length() > 1e-3f, dt);
}

void FirstPersonWalker::feel(Transform* head, float walked, bool moving, float dt) {
    bool onFoot = motor.grounded() && walked > 1e-5f;
    if (onFoot) {
        // Phase counts cycles: 0.9 m at a stride of 1.8 adds half a cycle. The floor keeps a zero
        // stride from dividing by zero.
        bobPhase_ += walked / std::max(bobStride, 1e-3f);
        bob_ = std::sin(bobPhase_ * 2.f * M::PI) * bobAmount;
        sinceStep_ += walked;
        if (sinceStep_ >= stepLength) {
            // Keeps the remainder, so 1.0 m walked at a length of 0.9 leaves 0.1 towards the next
            // step.
            sinceStep_ -= stepLength;
            ++footsteps_;
            if (auto* s = footstepSound.tryGet()) s->play();
        }
    } else {
        bob_ = M::moveTowards(bob_, 0.f, bobAmount * 4.f * dt);
        if (bob_ == 0.f) bobPhase_ = 0.f;
    }
    if (!head) return;
    Vec3 p = head->localPosition();
    // Swaps the last offset for the new one, so height changes made elsewhere survive.
    head->setLocalPosition({p.x, p.y - lastBob_ + bob_, p.z});
    lastBob_ = bob_;
    if (auto* cam = head->object().get<Camera>()) {
        if (baseFov_ < 0) baseFov_ = cam->fieldOfView;
        float want = baseFov_ + (running_ && moving && onFoot ? fovKick : 0.f);
        cam->fieldOfView = M::moveTowards(cam->fieldOfView, want, fovKickRate * dt);
    }
}

}  // namespace plat
