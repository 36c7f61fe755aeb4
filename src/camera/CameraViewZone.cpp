/*
 * Starts a cinematic view on the shared CameraFollow and schedules its end. Entry is filtered by
 * tag and by `once`; Play then prepares the follow camera, silences the rig on the same object and
 * starts the view. A separate timed routine puts the follow camera in Fixed and enables the rig
 * again.
 */
#include "camera/CameraViewZone.h"

#include "platform/packages/VehicleCameraRig.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/SceneObject.h"

namespace game {
using namespace plat;

namespace {
// How long each view runs, in seconds of simulation time (the follow camera's routines).
constexpr float kParkingView = 7.f;
// The sum of the two waits in CameraFollow::Slomo (1 + 0.3); both places have to change together.
constexpr float kSlowMotionView = 1.3f;
}  // namespace

void CameraViewZone::onTriggerEnter(Collider& other) {
    RigidBody* body = other.attachedBody();
    // A collider without the tag still counts when the body it belongs to carries it.
    bool tagged = other.object().compareTag(tag) || (body && body->object().compareTag(tag));
    if (!tagged || (once && played)) return;
    Play();
}

void CameraViewZone::Play() {
    // Set here rather than in the trigger, so a direct call also uses up a `once` zone.
    played = true;
    CameraFollow& cam = **CameraFollow::instance;
    // Before the view starts, because both views turn the target; a target already set is kept.
    if (!cam.target && pivot) cam.target = pivot;
    if (auto* rig = cam.object().get<VehicleCameraRig>()) rig->setEnabled(false);
    // The parking view does not choose a mode itself, and in Fixed nothing would follow the pivot.
    if (cam.mode == CameraFollow::Mode::Fixed) cam.mode = CameraFollow::Mode::SmoothFollow;
    if (view == View::Parking)
        cam.changeCamfor_Parking(parkingAngle);
    else
        cam.SlomoEffect();
    // On the camera, so the hand-back outlives this volume (a finished park spot goes inactive).
    cam.startRoutine(HandBack(Keep<CameraFollow>(cam), view == View::Parking ? kParkingView : kSlowMotionView),
                     "HandBack");
}

// Static and given its own handle to the camera, so it uses nothing of the zone after the wait.
Routine<> CameraViewZone::HandBack(Keep<CameraFollow> cam, float secs) {
    co_await seconds(secs);
    cam->mode = CameraFollow::Mode::Fixed;
    if (auto* rig = cam->object().get<VehicleCameraRig>()) rig->setEnabled(true);
}

static const bool cameraViewNames = registerEnum<CameraViewZone::View>({
    {"Parking", CameraViewZone::View::Parking},
    {"SlowMotion", CameraViewZone::View::SlowMotion},
});

void CameraViewZone::describe(Schema<CameraViewZone>& s) {
    using C = CameraViewZone;
    s.field("view", &C::view);
    s.field("parkingAngle", &C::parkingAngle);
    s.field("pivot", &C::pivot);
    s.field("tag", &C::tag);
    s.field("once", &C::once);
    s.field("played", &C::played);
    s.op("Play", &C::Play);
}

GB_COMPONENT(CameraViewZone);

}  // namespace game
