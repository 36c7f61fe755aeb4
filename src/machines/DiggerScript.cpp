/*
 * Turns two slider numbers into joint pitches for the digger and handles its two goals, the
 * parking spot and the finishing volume. moveJoints adds one step of speed times dt to a joint's
 * current pitch and clamps the sum, so the pose itself carries the state between calls. The
 * trigger callback checks for completion, then passes the same contact on to ParkingMachine, so
 * parking goes on either way.
 */
#include "machines/DiggerScript.h"

#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "play/GamePlayScript.h"
#include "play/Tags.h"

namespace game {

namespace {
constexpr float kBoomSpeed = 30.f;    // degrees per second
constexpr float kBucketSpeed = 50.f;  // degrees per second
}  // namespace

void DiggerScript::beforeStart() { instance = plat::Keep<DiggerScript>(*this); }

void DiggerScript::moveJoints(float dt) {
    using plat::M::clamp;
    using plat::M::signedAngle;
    float s8 = sliderNumber(8);
    if (s8 != 0.f) {
        plat::Vec3 e = truckBackSide->localEulerAngles();
        float step = s8 > 0.f ? -kBoomSpeed * dt : kBoomSpeed * dt;
        // The pitch is made signed before the clamp because the limits are signed: a reading of
        // 350 counts as -10. With slider 8 at 1 and dt 0.02 the step is -0.6, giving -10.6 if bmin
        // allows it.
        float pitch = clamp(signedAngle(e.x) + step, bmin, bmax);
        truckBackSide->setLocalEulerAngles({pitch, e.y, e.z});
    }
    float s9 = sliderNumber(9);
    if (s9 != 0.f) {
        float step = s9 > 0.f ? -kBucketSpeed * dt : kBucketSpeed * dt;
        float pitch = clamp(signedAngle(TruckGate->localEulerAngles().x) + step, min, max);
        // Unlike the boom, the bucket loses any local yaw or roll here, as both are written as 0
        // on each move.
        TruckGate->setLocalEulerAngles({pitch, 0, 0});
    }
}

void DiggerScript::onTriggerStay(plat::Collider& other) {
    if (other.object().compareTag(Tags::diggerComplete) && !isdiggerComplete) {
        // Flag first: a completion that faults halfway must not pay again every step.
        isdiggerComplete = true;
        GamePlayScript::instance->ShowGameComplete();
    }
    ParkingMachine::onTriggerStay(other);
}

void DiggerScript::parkAtFull(plat::Collider& park) {
    snapTo(park.transform());
    makeKinematic();
    park.object().setActive(false);
}

void DiggerScript::describe(plat::Schema<DiggerScript>& s) {
    s.inherit<ParkingMachine>();
    s.staticField("instance", &instance);
    s.field("truckBackSide", &DiggerScript::truckBackSide);
    s.field("TruckGate", &DiggerScript::TruckGate);
    s.field("isdiggerComplete", &DiggerScript::isdiggerComplete);
    s.field("min", &DiggerScript::min);
    s.field("max", &DiggerScript::max);
    s.field("bmin", &DiggerScript::bmin);
    s.field("bmax", &DiggerScript::bmax);
    s.field("sandParticles", &DiggerScript::sandParticles);
}

GB_COMPONENT(DiggerScript);

}  // namespace game
