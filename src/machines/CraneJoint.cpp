/*
 * Both joint moves read the current angle back from the transform, so no angle is stored between
 * calls.
 */
#include "machines/CraneJoint.h"

#include "platform/packages/VehicleCameraRig.h"
#include "platform/world/World.h"

#include "platform/math/Mathf.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/Transform.h"
#include "platform/world/World.h"

namespace game {

float CraneJoint::pitch(plat::Transform& joint, float step, float lo, float hi) {
    // The reading must be signed before the clamp: with limits [-55, 0] and step -0.3, a reading
    // of 350 becomes -10 and then -10.3, while an unsigned 349.7 would be clamped to 0.
    float p = plat::M::clamp(plat::M::signedAngle(joint.localEulerAngles().x) + step, lo, hi);
    joint.setLocalEulerAngles({p, 0.f, 0.f});
    return p;
}

float CraneJoint::yaw(plat::Transform& joint, float step, float lo, float hi) {
    float y = plat::M::clamp(plat::M::signedAngle(joint.localEulerAngles().y) + step, lo, hi);
    joint.setLocalEulerAngles({0.f, y, 0.f});
    return y;
}

void CraneJoint::turnCameraRig(float degrees) {
    if (auto* rig = plat::findFirst<plat::VehicleCameraRig>()) {
        rig->extraYaw = degrees;
        rig->useExtraYaw = true;
    }
}

}  // namespace game
