/*
 * Moves the dump body and the tail gate from two slider numbers, each joint read, stepped, clamped
 * and written back on its own, so both can move in the same call.
 */
#include "machines/TuckScriptBase.h"

#include "platform/math/Mathf.h"

namespace game {

namespace {
constexpr float kThreshold = 0.4f;  // slider numbers inside +-0.4 move nothing
constexpr float kSpeed = 50.f;      // degrees per second
constexpr float kBodyLow = -35.f, kBodyHigh = 0.f;
}  // namespace

void TuckScriptBase::moveJoints(float dt) {
    using plat::M::clamp;
    using plat::M::signedAngle;
    float s1 = sliderNumber(1);
    if (s1 > kThreshold || s1 < -kThreshold) {
        plat::Vec3 e = truckBackSide->eulerAngles();
        float step = s1 > kThreshold ? -kSpeed * dt : kSpeed * dt;
        // The angle is made signed before the clamp: a pitch of -10 read as 350 would otherwise be
        // cut to 0. With slider 1 at 1 and dt 0.02, the step is -1 and the pitch goes from -10 to
        // -11.
        float pitch = clamp(signedAngle(e.x) + step, kBodyLow, kBodyHigh);
        truckBackSide->setEulerAngles({pitch, e.y, e.z});
    }
    float s2 = sliderNumber(2);
    if (s2 > kThreshold || s2 < -kThreshold) {
        float step = s2 > kThreshold ? kSpeed * dt : -kSpeed * dt;
        float pitch = clamp(signedAngle(TruckGate->localEulerAngles().x) + step, min, max);
        TruckGate->setLocalEulerAngles({pitch, 0, 0});
    }
}

void TuckScriptBase::describe(plat::Schema<TuckScriptBase>& s) {
    s.inherit<ParkingMachine>();
    s.field("truckBackSide", &TuckScriptBase::truckBackSide);
    s.field("TruckGate", &TuckScriptBase::TruckGate);
    s.field("min", &TuckScriptBase::min);
    s.field("max", &TuckScriptBase::max);
}

}  // namespace game
