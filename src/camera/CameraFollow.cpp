/*
 * Drives one camera from a late-phase step that first animates the chase distance, then settles
 * the mode, then runs at most one view, chase or orbit, through CameraSteps. Button clicks and the
 * cinematic routines do not move the camera themselves: they change `mode`, the chase distance
 * rate or the target's local yaw, and the frame step picks that up. The slow-motion routine shares
 * rotateCamSlomo, smoothDistance and preSmoothDistance with the frame step, which finishes the
 * return after the routine has ended. onEnable has to come before a view step, since it sets the
 * object that is moved.
 */
#include "camera/CameraFollow.h"

#include "camera/CameraSteps.h"
#include "platform/input/Input.h"
#include "platform/math/Quat.h"
#include "platform/reflect/Reflection.h"
#include "platform/time/Time.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"

namespace game {
using namespace plat;

namespace {
constexpr float kSlomoScale = 0.4f;      // time scale of the slow-motion view
// A distance of 10 widens to about 15 in the 1 s out; the 0.3 s before the scale returns takes off
// 1.5, and the last 3.5 go in 0.7 s at normal time.
constexpr float kSlomoRate = 5.f;        // chase distance change, units per second of simulation time
constexpr float kSlomoOut = 1.f;         // seconds of simulation time pulling out
constexpr float kSlomoBack = 0.3f;       // seconds of simulation time straightened before the scale returns
constexpr float kParkingViewTime = 7.f;  // seconds of simulation time
}  // namespace

// --- lifecycle ---

void CameraFollow::onCreate() { instance = Keep<CameraFollow>(*this); }

// Re-seeds the chase so that ground the target covered while this was disabled is not measured as
// speed.
void CameraFollow::onEnable() {
    m_transform = Ref<SceneObject>(object());
    InitializeMouseOrbit();
    ResetSmoothFollow();
}

void CameraFollow::onStart() { Rotationangel = 90; }

void CameraFollow::onLateUpdate() {
    float dt = Time::delta();
    if (rotateCamSlomo) {
        // Ahead of the view, so the chase uses the new distance in the same frame, and in every
        // mode, so the return completes even after a switch to Fixed.
        smoothFollowSettings.distance += smoothDistance * dt;
        if (smoothFollowSettings.distance <= preSmoothDistance) {
            rotateCamSlomo = false;
            smoothDistance = 0.f;
        }
    }
    if (Input::getKeyDown(changeCameraKey)) {
        if (mode == Mode::MouseOrbit)
            mode = Mode::SmoothFollow;
        else if (mode == Mode::SmoothFollow)
            mode = Mode::MouseOrbit;
    }
    // Compared with the last frame instead of being handled where `mode` is written, so a change
    // by any caller re-seeds the chase; an old m_smoothLastPos would show up as a burst of speed.
    if (mode != m_prevMode) {
        ResetSmoothFollow();
        m_prevMode = mode;
    }
    if (mode == Mode::MouseOrbit)
        DoMouseOrbit();
    else if (mode == Mode::SmoothFollow)
        DoSmoothFollow();
}

// --- views ---

void CameraFollow::InitializeMouseOrbit() {
    // Starting the eased distance at the wanted one lets an orbit within its limits open without a
    // zoom.
    m_orbitDistance = orbitSettings.distance;
    m_orbitX = 0.f;
    m_orbitY = 0.f;
}

void CameraFollow::ResetSmoothFollow() {
    if (!target) return;
    CameraSteps::resetChase(target->transform(), {m_smoothLastPos, m_smoothVelocity, m_smoothTargetAngle});
}

void CameraFollow::ResetCamera() { ResetSmoothFollow(); }

void CameraFollow::DoSmoothFollow() {
    if (!target) return;
    // The braces build a Chase of references, so the step writes straight into these members.
    CameraSteps::smoothFollow(smoothFollowSettings, target->transform(), m_transform->transform(), Time::delta(),
                              {m_smoothLastPos, m_smoothVelocity, m_smoothTargetAngle}, wantedHeight,
                              currentRotationAngle, currentHeight);
}

void CameraFollow::DoMouseOrbit() {
    if (!target) return;
    // Per frame, not scaled by the frame time.
    m_orbitX += Input::getAxis("Horizontal") * orbitSettings.horizontalSpeed;
    // Full stick gives 2.5 degrees per frame by default. The orbit step clamps m_orbitY in place,
    // so holding the stick at a limit stores up no extra angle to undo.
    m_orbitY -= Input::getAxis("Vertical") * orbitSettings.verticalSpeed;
    CameraSteps::orbit(orbitSettings, m_transform->transform(), orbitCamPosition, Time::delta(), m_orbitX, m_orbitY,
                       m_orbitDistance);
}

// --- controls ---

void CameraFollow::CameraButtonClicked() {
    // MouseOrbit is the last value, so it is sent back before the increment below can leave the
    // enum. Fixed (0) becomes 1 and SmoothFollow (1) becomes 2; clicking never leads back to
    // Fixed.
    if (mode == Mode::MouseOrbit) {
        mode = Mode::SmoothFollow;
        return;
    }
    mode = static_cast<Mode>(static_cast<std::int32_t>(mode) + 1);
    InitializeMouseOrbit();
}

// Replaces the whole local rotation, so pitch and roll go to zero; needs a target. The chase reads
// this yaw each frame only with followVelocity off; otherwise it counts when the chase is
// re-seeded.
void CameraFollow::setTargetYaw(float yaw) { target->transform().setLocalRotation(Quat::euler(0.f, yaw, 0.f)); }

void CameraFollow::ChangeYAngle(float angle) { setTargetYaw(angle); }

// --- cinematic views ---

void CameraFollow::SlomoEffect() {
    // Alternates sides: onStart leaves 90, so the first play turns to -90 and the next to 90.
    if (Rotationangel == -90)
        Rotationangel = 90;
    else if (Rotationangel == 90)
        Rotationangel = -90;
    mode = Mode::SmoothFollow;
    startRoutine(Slomo(), "Slomo");
}

Routine<> CameraFollow::Slomo() {
    rotateCamSlomo = true;
    setTargetYaw(static_cast<float>(Rotationangel));
    // Taken before the widening starts, because the frame step ends the return on reaching this
    // value.
    preSmoothDistance = smoothFollowSettings.distance;
    smoothDistance = kSlomoRate;
    // The waits count simulation time, so at 0.4 the 1.3 s view lasts 3.25 s on the clock.
    Time::setScale(kSlomoScale);
    co_await seconds(kSlomoOut);
    smoothDistance = -kSlomoRate;
    target->transform().setLocalRotation(Quat::identity());
    co_await seconds(kSlomoBack);
    Time::setScale(1.f);
}

void CameraFollow::changeCamfor_Parking(int angel) { startRoutine(ParkingSlomo(angel), "ParkingSlomo"); }

// Leaves the time scale and `mode` alone, so the turn is seen through whichever view is already
// chosen.
Routine<> CameraFollow::ParkingSlomo(int angel) {
    rotateCamSlomo = true;
    setTargetYaw(static_cast<float>(angel));
    co_await seconds(kParkingViewTime);
    target->transform().setLocalRotation(Quat::identity());
}

void CameraFollow::StopSlomoEffect() {
    // With no routine running nothing is touched, so a distance return left over from a finished
    // view goes on by itself.
    if (runningRoutines() == 0) return;
    stopAllRoutines();
    Time::setScale(1.f);
    if (target) target->transform().setLocalRotation(Quat::identity());
    // The flag stays set so that the frame step carries the return on: from 13 with 10 saved, 3
    // units at 5 per second take 0.6 s.
    if (rotateCamSlomo && smoothFollowSettings.distance > preSmoothDistance) {
        smoothDistance = -kSlomoRate;
    } else {
        rotateCamSlomo = false;
        smoothDistance = 0.f;
    }
}

// --- reflection ---

static const bool cameraFollowModeNames = registerEnum<CameraFollow::Mode>({
    {"Fixed", CameraFollow::Mode::Fixed},
    {"SmoothFollow", CameraFollow::Mode::SmoothFollow},
    {"MouseOrbit", CameraFollow::Mode::MouseOrbit},
});

// The strings are independent of the C++ names: renaming a member does not change the name it is
// registered under.
void CameraFollow::describe(Schema<CameraFollow>& s) {
    using C = CameraFollow;
    s.staticField("instance", &instance);
    s.field("mode", &C::mode);
    s.field("target", &C::target);
    s.field("orbitCamPosition", &C::orbitCamPosition);
    s.field("changeCameraKey", &C::changeCameraKey);
    s.field("orbitSettings", &C::orbitSettings);
    s.field("smoothFollowSettings", &C::smoothFollowSettings);
    s.field("m_transform", &C::m_transform);
    s.field("m_prevMode", &C::m_prevMode);
    s.field("m_smoothLastPos", &C::m_smoothLastPos);
    s.field("m_smoothVelocity", &C::m_smoothVelocity);
    s.field("m_smoothTargetAngle", &C::m_smoothTargetAngle);
    s.field("m_orbitX", &C::m_orbitX);
    s.field("m_orbitY", &C::m_orbitY);
    s.field("m_orbitDistance", &C::m_orbitDistance);
    s.field("rotateCamSlomo", &C::rotateCamSlomo);
    s.field("smoothDistance", &C::smoothDistance);
    s.field("preSmoothDistance", &C::preSmoothDistance);
    s.field("Rotationangel", &C::Rotationangel);
    s.field("wantedHeight", &C::wantedHeight);
    s.field("currentRotationAngle", &C::currentRotationAngle);
    s.field("currentHeight", &C::currentHeight);
    s.op("InitializeMouseOrbit", &C::InitializeMouseOrbit);
    s.op("ResetSmoothFollow", &C::ResetSmoothFollow);
    s.op("ResetCamera", &C::ResetCamera);
    s.op("CameraButtonClicked", &C::CameraButtonClicked);
    s.op("ChangeYAngle", &C::ChangeYAngle);
    s.op("SlomoEffect", &C::SlomoEffect);
    s.op("changeCamfor_Parking", &C::changeCamfor_Parking);
    s.op("StopSlomoEffect", &C::StopSlomoEffect);
}

GB_COMPONENT(CameraFollow);

}  // namespace game
