#include "machines/CraneJoint.h"

#include "platform/core/Reflection.h"
#include "platform/math/Mathf.h"
#include "platform/world/Transform.h"
#include "platform/world/World.h"

namespace game {

float CraneJoint::pitch(plat::Transform& joint, float step, float lo, float hi) {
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
    // The rig is a platform package reached by name, so the crane builds without it.
    const plat::TypeInfo* rig = plat::Reflection::find("VehicleCameraRig");
    if (!rig) return;
    plat::World& w = plat::World::current();
    plat::Object* live = plat::Reflection::firstLive(w, *rig);
    if (!live) return;
    plat::ValueContext ctx = plat::worldContext(w);
    if (rig->field("extraYaw")) (void)plat::Reflection::writeField(*live, "extraYaw", degrees, ctx);
    if (rig->field("useExtraYaw")) (void)plat::Reflection::writeField(*live, "useExtraYaw", true, ctx);
}

}  // namespace game
