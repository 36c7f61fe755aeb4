/*
 * Turns drag input into a wanted yaw, pitch and distance, and eases the camera towards them in the
 * late phase. Dragging and SetPos both write only the wanted values xDeg, yDeg and
 * desiredDistance; the frame step limits them, blends the rotation and works out the orbit
 * position. Init seeds the distances and finds or makes the orbit centre, which the frame step
 * reads even when placeCamera is off.
 */
#include "camera/CameraRotate.h"

#include <cmath>

#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"
#include "platform/world/World.h"

namespace game {
using namespace plat;

namespace {
constexpr float kNominalFrame = 0.02f;  // seconds: the easing is per frame, not per second
constexpr int kSetPosFrames = 20;
}  // namespace

// Yaw of 365 becomes 5, the same direction, so long dragging does not stick at the 360 limit. A
// pitch of -90 with limits of -80 and 80 becomes -80.
float CameraRotate::ClampAngle(float angle, float min, float max) {
    if (angle < -360.f) angle += 360.f;
    if (angle > 360.f) angle -= 360.f;
    return M::clamp(angle, min, max);
}

void CameraRotate::onStart() {
    instance = Keep<CameraRotate>(*this);
    Init();
}

void CameraRotate::onEnable() { Init(); }

// May run repeatedly: a centre made earlier is kept, while the distances and rotations are seeded
// again. xDeg and yDeg are left alone, so the camera then eases from its present rotation to those
// angles.
void CameraRotate::Init() {
    Transform& cam = transform();
    if (!targetObject) {
        SceneObject& made = World::current().createObject("Cam Target");
        // Straight ahead at averageDistance, so with no offset the first orbit position matches
        // where the camera already stands.
        made.transform().setPosition(cam.position() + cam.forward() * averageDistance);
        targetObject = Ref<Transform>(made.transform());
    }
    currentDistance = desiredDistance = averageDistance;
    position = cam.position();
    rotation = currentRotation = desiredRotation = cam.rotation();
}

void CameraRotate::onLateUpdate() {
    Transform& cam = transform();
    const float ymin = static_cast<float>(yMinLimit), ymax = static_cast<float>(yMaxLimit);
    // With zoomDampening 5 this covers 0.2 of the remaining turn per frame, against 0.1 during a
    // drag.
    float rate = zoomDampening * kNominalFrame * 2.f;  // settling after a drag is twice as fast
    if (isDragging) {
        // An axis value of 1 at speed 200 turns the wanted yaw by 4 degrees in a frame.
        xDeg = ClampAngle(xDeg + Input::getAxis("Mouse X") * xSpeed * kNominalFrame, -360.f, 360.f);
        yDeg = ClampAngle(yDeg - Input::getAxis("Mouse Y") * ySpeed * kNominalFrame, ymin, ymax);
        rate = zoomDampening * kNominalFrame;
        idleSmooth = 0.f;
    } else {
        // SetPos writes yDeg without limits, so they are applied here too.
        yDeg = ClampAngle(yDeg, ymin, ymax);
    }
    desiredRotation = Quat::euler(yDeg, xDeg, 0);
    // Read back from the camera, so a rotation set by other code becomes the start of this frame's
    // easing.
    currentRotation = cam.rotation();
    rotation = M::nlerp(currentRotation, desiredRotation, rate);
    cam.setRotation(rotation);

    desiredDistance = M::clamp(desiredDistance, minDistance, maxDistance);
    currentDistance = M::lerp(currentDistance, desiredDistance, zoomDampening * kNominalFrame);
    // The offset is in world axes and is subtracted along with the arm: an offset of y = 1 puts
    // the camera 1 unit lower.
    position = targetObject->position() - (rotation * Vec3::forward() * currentDistance + targetOffset);
    if (placeCamera) cam.setPosition(position);
}

void CameraRotate::SetPos(float x, float y, float dd) { startRoutine(SetPosSteps(x, y, dd), "SetPos"); }

Routine<> CameraRotate::SetPosSteps(float x, float y, float dd) {
    const float n = static_cast<float>(kSetPosFrames);
    // Step sizes are fixed once at the start, as positive amounts because moveTowards picks the
    // direction itself. Yaw from 0 to 40 moves 2 degrees per frame. The path is numeric, so 350 to
    // 10 goes down through 180.
    const float sx = std::abs(x - xDeg) / n, sy = std::abs(y - yDeg) / n, sd = std::abs(dd - desiredDistance) / n;
    for (int i = 0; i < kSetPosFrames; ++i) {
        xDeg = M::moveTowards(xDeg, x, sx);
        yDeg = M::moveTowards(yDeg, y, sy);
        desiredDistance = M::moveTowards(desiredDistance, dd, sd);
        co_await nextFrame();
    }
}

void CameraRotate::describe(Schema<CameraRotate>& s) {
    using C = CameraRotate;
    s.staticField("instance", &instance);
    s.field("targetObject", &C::targetObject);
    s.field("targetOffset", &C::targetOffset);
    s.field("averageDistance", &C::averageDistance);
    s.field("maxDistance", &C::maxDistance);
    s.field("minDistance", &C::minDistance);
    s.field("xSpeed", &C::xSpeed);
    s.field("ySpeed", &C::ySpeed);
    s.field("yMinLimit", &C::yMinLimit);
    s.field("yMaxLimit", &C::yMaxLimit);
    s.field("zoomDampening", &C::zoomDampening);
    s.field("xDeg", &C::xDeg);
    s.field("yDeg", &C::yDeg);
    s.field("currentDistance", &C::currentDistance);
    s.field("desiredDistance", &C::desiredDistance);
    s.field("currentRotation", &C::currentRotation);
    s.field("desiredRotation", &C::desiredRotation);
    s.field("rotation", &C::rotation);
    s.field("position", &C::position);
    s.field("idleSmooth", &C::idleSmooth);
    s.field("isDragging", &C::isDragging);
    s.field("placeCamera", &C::placeCamera);
    s.op("Init", &C::Init);
    s.op("OnBeginDrag", &C::OnBeginDrag);
    s.op("OnEndrag", &C::OnEndrag);
    // Bound to the one-argument form: x is the yaw, y the pitch and z the distance.
    s.op("SetPos", &C::SetPosTo);
}

GB_COMPONENT(CameraRotate);

}  // namespace game
