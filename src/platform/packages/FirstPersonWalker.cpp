#include "platform/packages/FirstPersonWalker.h"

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
    if (stick.length() > 1.f) stick = stick.normalized();
    Vec3 dir = Quat::euler(0, transform().eulerAngles().y, 0) * stick;
    bool wasGrounded = motor.grounded();
    motor.move(transform(), dir * (running_ ? runSpeed : walkSpeed), dt, jump ? jumpSpeed : 0.f);
    if (wasGrounded && jump && !motor.grounded()) jumped();
    if (motor.landed()) landed();
}

}  // namespace plat
