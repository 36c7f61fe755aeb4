/*
 * Computes a single frame of the chase and orbit views. The chase measures the target's travel
 * from its last position, turns that into a wanted yaw, eases the camera's own yaw and height, and
 * then places and aims it. The orbit limits its inputs, eases distance and rotation, and derives
 * the position from the eased rotation.
 */
#include "camera/CameraSteps.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Quat.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"

namespace game::CameraSteps {
using namespace plat;

namespace {
// Below this measured speed (units per second) the chase keeps its last direction.
constexpr float kMinTravelSpeed = 1.f;
}  // namespace

void resetChase(const Transform& target, Chase c) {
    c.lastPos = target.position();
    // A starting velocity along the facing direction, so the first measured speeds blend with it
    // instead of setting the yaw outright.
    c.smoothVelocity = target.forward() * 2.f;
    c.targetAngle = target.eulerAngles().y;
}

void smoothFollow(const CameraSmoothFollowSettings& s, const Transform& target, Transform& cam, float dt, Chase c,
                  float& wantedHeight, float& currentRotationAngle, float& currentHeight) {
    Vec3 targetPos = target.position();
    if (dt > 0.f) {
        Vec3 v = (targetPos - c.lastPos) / dt;
        v.y = 0.f;
        if (v.length() > kMinTravelSpeed) {
            // Velocities are blended rather than angles, so fast travel pulls the direction round
            // more strongly than slow travel. At rate 5 and dt 0.02 the new sample weighs 0.1.
            c.smoothVelocity = M::lerp(c.smoothVelocity, v, s.velocityDamping * dt);
            // 0 = +z, 90 = +x
            c.targetAngle = std::atan2(c.smoothVelocity.x, c.smoothVelocity.z) * M::Rad2Deg;
        }
        if (!s.followVelocity) c.targetAngle = target.eulerAngles().y;
    }
    // A paused frame still takes the position, so the next frame does not see the jump as speed.
    c.lastPos = targetPos;

    wantedHeight = targetPos.y + s.height;
    currentRotationAngle = cam.eulerAngles().y;
    currentHeight = cam.position().y;

    // lerpAngle takes the short way round: from 350 to 10 it covers 20 degrees, not 340.
    currentRotationAngle = M::lerpAngle(currentRotationAngle, c.targetAngle, s.rotationDamping * dt);
    currentHeight = M::lerp(currentHeight, wantedHeight, s.heightDamping * dt);

    Vec3 pos = targetPos - (Quat::euler(0.f, currentRotationAngle, 0.f) * Vec3::forward()) * s.distance;
    // Height eases at its own rate, so it replaces the y taken from the target.
    pos.y = currentHeight;
    cam.setPosition(pos);
    cam.lookAt(targetPos + Vec3(0.f, s.height * s.viewHeightRatio, 0.f));
}

void orbit(CameraOrbitSettings& o, Transform& cam, const Ref<SceneObject>& pivot, float dt, float& orbitX,
           float& orbitY, float& orbitDistance) {
    orbitY = M::clamp(orbitY, o.minVerticalAngle, o.maxVerticalAngle);
    o.distance = M::clamp(o.distance, o.minDistance, o.maxDistance);
    orbitDistance = M::lerp(orbitDistance, o.distance, o.distanceDamping * dt);
    Quat rot = M::slerp(cam.rotation(), Quat::euler(orbitY, orbitX, 0.f), dt * o.orbitDamping);
    cam.setRotation(rot);
    // Uses the eased rotation, not the wanted one, which keeps the pivot on the view axis
    // throughout the turn.
    cam.setPosition(pivot->transform().position() + rot * Vec3(0.f, 0.f, -orbitDistance));
}

}  // namespace game::CameraSteps
