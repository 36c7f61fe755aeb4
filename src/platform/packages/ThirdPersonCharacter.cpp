/*
 * Walks a character relative to the camera in each physics step. The stick is limited to length 1,
 * turned by the view's yaw into a world direction, and used twice: to turn the body gradually and
 * to move it at once through the motor.
 */
#include "platform/packages/ThirdPersonCharacter.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/world/Transform.h"

namespace plat {

void ThirdPersonCharacter::onFixedUpdate() {
    float dt = Time::delta();
    float x = moveX, z = moveZ;
    bool jump = jumpQueued_;
    jumpQueued_ = false;
    if (readAxes) {
        x += Input::getAxis("Horizontal");
        z += Input::getAxis("Vertical");
        jump = jump || Input::getButton("Jump");
    }
    Vec3 stick{M::clamp(x, -1.f, 1.f), 0, M::clamp(z, -1.f, 1.f)};
    if (stick.length() > 1.f) stick = stick.normalized();

    // Stick forward is the camera's forward, flattened.
    float viewYaw = transform().eulerAngles().y;
    if (Transform* cam = camera.tryGet())
        viewYaw = cam->eulerAngles().y;
    else if (Camera* main = Camera::main(); main && &main->transform() != &transform())
        viewYaw = main->transform().eulerAngles().y;
    Vec3 dir = Quat::euler(0, viewYaw, 0) * stick;

    float speed = walkSpeed * (*sprint ? sprintMultiplier : 1.f);
    forward_ = std::min(1.f, dir.length());
    // Without a direction the character keeps its facing; atan2 of zeros would turn it to yaw 0.
    if (forward_ > 1e-3f) {
        float yaw = transform().eulerAngles().y;
        // Yaw 0 faces +z, so x comes first: direction (1, 0, 0) gives 90 degrees.
        float want = M::Rad2Deg * std::atan2(dir.x, dir.z);
        transform().setRotation(Quat::euler(0, M::moveTowardsAngle(yaw, want, turnSpeed * dt), 0));
    }
    motor.move(transform(), dir * speed, dt, jump ? jumpSpeed : 0.f);
}

}  // namespace plat
