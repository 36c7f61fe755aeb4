/*
 * Keeps a yaw, a pitch and a distance, and works out from them a pose on a sphere round the target
 * that the camera eases towards. onStart seeds the angles from the camera's own rotation; after
 * that UsingRigidbody decides whether the late update or the physics step calls Orbit, so the two
 * do not both move the camera. Orbit turns input into angles and distance, limits them, then
 * blends rotation and position. Shooting stands apart and needs no target.
 */
#include "camera/OrbitalCamera.h"

#include "camera/CameraRotate.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/reflect/Reflection.h"
#include "platform/render/MeshRenderer.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"
#include "platform/world/World.h"

namespace game {
using namespace plat;

namespace {
constexpr float kNominalFrame = 0.02f;  // the pointer speeds are per frame
constexpr float kWheelStep = 5.f;       // plain zoom, units per wheel step
constexpr float kShotPush = 1000.f;
constexpr float kShotScale = 1.f / 6.f;
constexpr float kShotLife = 5.f;  // seconds
}  // namespace

void OrbitalCamera::onStart() {
    if (!target) {
        SceneObject* centre = World::current().findObject("Center_Camera");
        if (!centre) centre = &World::current().createObject("CamCenter");
        target = Ref<Transform>(centre->transform());
    }
    // Angles as signed degrees: a camera tilted up 10 degrees reads 350, which
    // the pitch limits would otherwise turn into a steep look down.
    Vec3 e = transform().eulerAngles();
    // The names are crossed: x holds the turn about the y axis and y the tilt about the x axis.
    x = M::signedAngle(e.y);
    y = M::signedAngle(e.x);
}

void OrbitalCamera::onLateUpdate() {
    // Checked before the early return, so shooting also works in physics mode.
    if (AllowShooting && Input::getKeyDown(KeyCode::Space)) Shoot();
    if (UsingRigidbody || !target) return;
    Orbit(SmartZoom);
}

void OrbitalCamera::onFixedUpdate() {
    // SmartZoom has no effect here: the physics step passes false and so zooms by plain steps.
    if (UsingRigidbody && target) Orbit(false);
}

void OrbitalCamera::Orbit(bool smart) {
    Transform& cam = transform();
    if (!(UseInput && !Input::getKey(MoveInput))) {
        // Yaw speed grows with distance, pitch speed does not. With the defaults, a pointer
        // movement of 1 at distance 5 turns 1 * 15 * 5 * 0.02 = 1.5 degrees, and tilts 1 * 100 *
        // 0.02 = 2 degrees.
        x += Input::getAxis("Mouse X") * xSpeed * distance * kNominalFrame;
        y -= Input::getAxis("Mouse Y") * ySpeed * kNominalFrame;
    }
    y = CameraRotate::ClampAngle(y, yMinLimit, yMaxLimit);
    Quat wanted = Quat::euler(y, x, 0);

    float wheel = Input::getAxis("Mouse ScrollWheel");
    if (smart) {
        if (wheel != 0.f) {
            // Measures the real gap, which can differ from distance while the camera is still
            // easing. With multiplier 0.2, a wheel value of 0.1 moves 0.1 * 8 * 0.2 = 0.16 units
            // at a gap of 2, but 1.28 at a gap of 4.
            float d = (cam.position() - target->position()).length();
            distance -= wheel * d * d * d * SmartZoomSpeedMultiplier;
        }
        distance = M::clamp(distance, kSmartMin, kSmartMax);
    } else {
        distance = M::clamp(distance - kWheelStep * wheel, distanceMin, distanceMax);
    }

    // The offset runs backwards along the wanted view direction, so a camera that has reached this
    // pose looks straight at the target.
    Vec3 wantedPos = target->position() + wanted * Vec3{0, 0, -distance};
    cam.setRotation(M::nlerp(cam.rotation(), wanted, SmoothSpeed));
    cam.setPosition(M::lerp(cam.position(), wantedPos, SmoothSpeed));
}

void OrbitalCamera::Shoot() {
    Transform& cam = transform();
    SceneObject& ball = World::current().createObject("Sphere");
    ball.transform().setPosition(cam.position() + cam.forward());
    ball.transform().setLocalScale(Vec3{1, 1, 1} * kShotScale);
    ball.add<MeshRenderer>().shape = PrimitiveShape::Sphere;
    ball.add<SphereCollider>();
    ball.add<RigidBody>().addForce(cam.forward() * kShotPush);
    World::current().destroy(ball, kShotLife);
}

void OrbitalCamera::describe(Schema<OrbitalCamera>& s) {
    using C = OrbitalCamera;
    s.field("target", &C::target);
    s.field("distance", &C::distance);
    s.field("xSpeed", &C::xSpeed);
    s.field("ySpeed", &C::ySpeed);
    s.field("yMinLimit", &C::yMinLimit);
    s.field("yMaxLimit", &C::yMaxLimit);
    s.field("distanceMin", &C::distanceMin);
    s.field("distanceMax", &C::distanceMax);
    s.field("SmoothSpeed", &C::SmoothSpeed);
    s.field("UseInput", &C::UseInput);
    s.field("MoveInput", &C::MoveInput);
    s.field("UsingRigidbody", &C::UsingRigidbody);
    s.field("AllowShooting", &C::AllowShooting);
    s.field("SmartZoom", &C::SmartZoom);
    s.field("SmartZoomSpeedMultiplier", &C::SmartZoomSpeedMultiplier);
    s.field("x", &C::x);
    s.field("y", &C::y);
    s.op("SwitchTarget", &C::SwitchTarget);
}

GB_COMPONENT(OrbitalCamera);

}  // namespace game
