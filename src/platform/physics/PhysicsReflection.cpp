// Reflection of the physics components for scene files:
//
//   { "type": "RigidBody", "mass": 800, "constraints": ["FreezeRotationX", "FreezeRotationZ"] }
//   { "type": "BoxCollider", "size": [2, 0.6, 4], "isTrigger": true }
#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ColliderReflection.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/reflect/Reflection.h"

namespace plat {
namespace {
using detail::colliderBase;
using detail::computed;
using detail::flag;
using detail::shapeField;

// The order counts: the field's read function walks just the first six entries, the single-axis
// flags, so combined names must stay after them.
const std::pair<const char*, std::uint32_t> kConstraintNames[] = {
    {"FreezePositionX", RigidBody::FreezePositionX},
    {"FreezePositionY", RigidBody::FreezePositionY},
    {"FreezePositionZ", RigidBody::FreezePositionZ},
    {"FreezeRotationX", RigidBody::FreezeRotationX},
    {"FreezeRotationY", RigidBody::FreezeRotationY},
    {"FreezeRotationZ", RigidBody::FreezeRotationZ},
    {"FreezePosition", RigidBody::FreezePosition},
    {"FreezeRotation", RigidBody::FreezeRotation},
    {"FreezeAll", RigidBody::FreezeAll},
    {"None", RigidBody::None},
};

// "constraints": a name, a list of names, or the bit mask as a number.
std::string readConstraint(const Json& j, std::uint32_t& out) {
    // Accepts whole numbers from 0 up. A negative or fractional number falls through to the error
    // at the end.
    if (j.is_number_unsigned() || (j.is_number_integer() && j.get<long long>() >= 0)) {
        auto n = j.get<long long>();
        if (n & ~static_cast<long long>(RigidBody::FreezeAll)) return expected("constraint bits 2..64", j);
        // Adds to out instead of replacing it, which lets the caller gather a whole list in one
        // mask.
        out |= static_cast<std::uint32_t>(n);
        return {};
    }
    if (j.is_string()) {
        for (auto& [n, v] : kConstraintNames)
            if (j.get_ref<const std::string&>() == n) {
                out |= v;
                return {};
            }
    }
    return expected(
        "a constraint name (FreezePositionX .. FreezeRotationZ, FreezePosition, FreezeRotation, "
        "FreezeAll, None) or a bit mask",
        j);
}

// Registers constraints by hand because the JSON may be a number, a name or a list, while the body
// takes a single mask.
void constraintsField(Schema<RigidBody>& s) {
    FieldInfo f;
    f.name = "constraints";
    f.kind = "List<RigidBody.Constraint>";
    f.read = [](const void* p) {
        std::uint32_t c = static_cast<const RigidBody*>(p)->constraints();
        Json a = Json::array();
        // A body set through a combined name reads back as the single-axis names whose bits it
        // holds; no bits give an empty list.
        for (std::size_t i = 0; i < 6; ++i)
            if (c & kConstraintNames[i].second) a.push_back(kConstraintNames[i].first);
        return a;
    };
    f.write = [](void* p, const Json& j, const ValueContext&) -> std::string {
        // Starts from zero, so a write replaces the old constraints, and an empty list clears
        // them.
        std::uint32_t c = 0;
        if (j.is_array()) {
            // The index goes in front of the error: a bad third entry reports a path starting with
            // /2. Returning here leaves the body as it was, even when earlier entries were valid.
            for (std::size_t i = 0; i < j.size(); ++i)
                if (auto e = readConstraint(j[i], c); !e.empty()) return "/" + std::to_string(i) + e;
        } else if (auto e = readConstraint(j, c); !e.empty()) {
            return e;
        }
        static_cast<RigidBody*>(p)->setConstraints(c);
        return {};
    };
    s.info().fields.push_back(std::move(f));
}

// Writable values go through the body's setters. speed and isSleeping are registered as
// operations, so a scene can't set them as fields.
void describeRigidBody(Schema<RigidBody>& s) {
    s.property("mass", &RigidBody::mass, &RigidBody::setMass);
    s.property("kinematic", &RigidBody::kinematic, &RigidBody::setKinematic);
    s.property("gravity", &RigidBody::gravity, &RigidBody::setGravity);
    s.property("drag", &RigidBody::drag, &RigidBody::setDrag);
    s.property("angularDrag", &RigidBody::angularDrag, &RigidBody::setAngularDrag);
    s.property("interpolation", &RigidBody::interpolation, &RigidBody::setInterpolation);
    s.property("sleepAllowed", &RigidBody::sleepAllowed, &RigidBody::setSleepAllowed);
    constraintsField(s);
    s.property("velocity", &RigidBody::velocity, &RigidBody::setVelocity);
    s.property("angularVelocity", &RigidBody::angularVelocity, &RigidBody::setAngularVelocity);
    s.op("speed", &RigidBody::speed);
    s.op("isSleeping", &RigidBody::isSleeping);
    s.op("WakeUp", &RigidBody::wakeUp);
}

// A write to center or size goes through shapeField(), which calls refresh() so the box is rebuilt
// before the next step.
void describeBox(Schema<BoxCollider>& s) {
    colliderBase(s);
    shapeField(s, "center", &BoxCollider::center);
    shapeField(s, "size", &BoxCollider::size);
}
void describeSphere(Schema<SphereCollider>& s) {
    colliderBase(s);
    shapeField(s, "center", &SphereCollider::center);
    shapeField(s, "radius", &SphereCollider::radius);
}
void describeCapsule(Schema<CapsuleCollider>& s) {
    colliderBase(s);
    shapeField(s, "center", &CapsuleCollider::center);
    shapeField(s, "radius", &CapsuleCollider::radius);
    shapeField(s, "height", &CapsuleCollider::height);
    // Uses computed() instead of shapeField() because axis needs a range check.
    computed<int>(
        s, "axis", [](const CapsuleCollider& c) { return c.axis; },
        [](CapsuleCollider& c, int a) -> std::string {
            // Returns before the assignment, so a bad axis such as 3 leaves the old value and asks
            // for no rebuild.
            if (a < 0 || a > 2) return expected("axis 0 (x), 1 (y) or 2 (z)", a);
            c.axis = a;
            c.refresh();
            return {};
        });
}
void describeMesh(Schema<MeshCollider>& s) {
    colliderBase(s);
    // points and box both fill the same list, so when both are written the later write wins.
    shapeField(s, "points", &MeshCollider::points);
    // "box": [x, y, z] sets the points of a box of those full extents.
    computed<Vec3>(
        s, "box", [](const MeshCollider&) { return Vec3{}; },
        [](MeshCollider& c, Vec3 size) {
            // The centre defaults to the local origin. Reading box yields a default Vec3, since
            // only the points are kept, not the size that made them.
            c.setBox(size);
            c.refresh();
            return std::string();
        });
}
// Leaves out colliderBase(), so a wheel gets no isTrigger field or Refresh operation here.
void describeWheel(Schema<WheelCollider>& s) {
    flag<WheelCollider>(s, "enabled", &WheelCollider::enabled, &WheelCollider::setEnabled);
    // radius is part of the collision shape, so a write asks for a rebuild; the values below are
    // plain fields.
    shapeField(s, "radius", &WheelCollider::radius);
    s.field("suspensionDistance", &WheelCollider::suspensionDistance);
    s.field("suspensionStiffness", &WheelCollider::suspensionStiffness);
    s.field("dampingCompression", &WheelCollider::dampingCompression);
    s.field("dampingRelaxation", &WheelCollider::dampingRelaxation);
    s.field("frictionSlip", &WheelCollider::frictionSlip);
    s.field("rollInfluence", &WheelCollider::rollInfluence);
    // A VehicleController driving this wheel overwrites the angle and both torques in each physics
    // step.
    s.field("steerAngle", &WheelCollider::steerAngle);
    s.field("motorTorque", &WheelCollider::motorTorque);
    s.field("brakeTorque", &WheelCollider::brakeTorque);
    s.op("isGrounded", &WheelCollider::isGrounded);
    s.op("rpm", &WheelCollider::rpm);
}
// connected is an operation, not a field: it reports whether the joint has been made in the
// simulation.
void describeHinge(Schema<HingeJoint>& s) {
    s.field("connectedBody", &HingeJoint::connectedBody);
    s.field("anchor", &HingeJoint::anchor);
    s.field("axis", &HingeJoint::axis);
    s.op("connected", &HingeJoint::connected);
}

// Runs during static initialisation and registers the seven component types. Nothing elsewhere can
// refer to this constant by name, so if the linker drops the object file from a static library,
// scene files lose these types.
const bool registered = [] {
    registerEnum<Interpolation>({{"None", Interpolation::None}, {"Interpolate", Interpolation::Interpolate}});
    Reflection::registerComponent<RigidBody>("RigidBody", &describeRigidBody);
    Reflection::registerComponent<BoxCollider>("BoxCollider", &describeBox);
    Reflection::registerComponent<SphereCollider>("SphereCollider", &describeSphere);
    Reflection::registerComponent<CapsuleCollider>("CapsuleCollider", &describeCapsule);
    Reflection::registerComponent<MeshCollider>("MeshCollider", &describeMesh);
    Reflection::registerComponent<WheelCollider>("WheelCollider", &describeWheel);
    Reflection::registerComponent<HingeJoint>("HingeJoint", &describeHinge);
    return true;
}();

}  // namespace
}  // namespace plat
