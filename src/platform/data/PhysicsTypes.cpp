// Reflection of the physics and terrain components for scene files:
//
//   { "type": "RigidBody", "mass": 800, "constraints": ["FreezeRotationX", "FreezeRotationZ"] }
//   { "type": "BoxCollider", "size": [2, 0.6, 4], "isTrigger": true }
//   { "type": "Terrain", "size": [100, 20, 100], "resolution": 129 }, { "type": "TerrainCollider" }
#include <memory>
#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/reflect/Reflection.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"

namespace plat {
namespace {

// A field behind two lambdas: get(const T&) -> V, set(T&, V) -> "" or an error.
template <class V, class T, class Get, class Set>
void computed(Schema<T>& s, std::string name, Get get, Set set) {
    // Builds the FieldInfo by hand and hides T behind void pointers. The casts below are
    // unchecked, so read and write must be given the address of a T, not of some other base or
    // derived object.
    FieldInfo f;
    f.name = std::move(name);
    f.kind = Codec<V>::kind();
    f.read = [get](const void* p) { return Codec<V>::read(get(*static_cast<const T*>(p))); };
    f.write = [get, set](void* p, const Json& j, const ValueContext& c) -> std::string {
        T& t = *static_cast<T*>(p);
        // The codec works on a copy of the current value. If it reports an error, set is never
        // called and the object keeps what it had; otherwise set has the last word and may still
        // refuse the value.
        V v = get(t);
        if (auto e = Codec<V>::write(v, j, c); !e.empty()) return e;
        return set(t, v);
    };
    s.info().fields.push_back(std::move(f));
}

// A flag behind a base class's getter and setter (enabled, isTrigger).
template <class T>
void flag(Schema<T>& s, std::string name, bool (T::*get)() const, void (T::*set)(bool)) {
    s.property(std::move(name), get, set);
}

// The order matters: reading constraints back uses just the first six entries, the single axes.
// Combined names have to stay after them, or a read would list them too.
const std::pair<const char*, std::uint32_t> kConstraintNames[] = {
    {"FreezePositionX", RigidBody::FreezePositionX}, {"FreezePositionY", RigidBody::FreezePositionY},
    {"FreezePositionZ", RigidBody::FreezePositionZ}, {"FreezeRotationX", RigidBody::FreezeRotationX},
    {"FreezeRotationY", RigidBody::FreezeRotationY}, {"FreezeRotationZ", RigidBody::FreezeRotationZ},
    {"FreezePosition", RigidBody::FreezePosition},   {"FreezeRotation", RigidBody::FreezeRotation},
    {"FreezeAll", RigidBody::FreezeAll},             {"None", RigidBody::None},
};

// "constraints": a name, a list of names, or the bit mask as a number.
std::string readConstraint(const Json& j, std::uint32_t& out) {
    // Accepts a non-negative number whether the JSON holds it as signed or unsigned. An unsigned
    // value too large for long long turns negative, keeps high bits outside FreezeAll and is
    // refused by the mask test below.
    if (j.is_number_unsigned() || (j.is_number_integer() && j.get<long long>() >= 0)) {
        auto n = j.get<long long>();
        if (n & ~static_cast<long long>(RigidBody::FreezeAll)) return expected("constraint bits 2..64", j);
        // Adds to out instead of replacing it, so the entries of a list combine. The caller has to
        // start from 0.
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
    return expected("a constraint name (FreezePositionX .. FreezeRotationZ, FreezePosition, FreezeRotation, "
                    "FreezeAll, None) or a bit mask",
                    j);
}

// The value has more than one JSON form, so this field is built by hand instead of through a
// codec. Whichever form was written, a read gives a list of single-axis names: a combined name
// comes back as the axes whose bits it contains.
void constraintsField(Schema<RigidBody>& s) {
    FieldInfo f;
    f.name = "constraints";
    f.kind = "List<RigidBody.Constraint>";
    f.read = [](const void* p) {
        std::uint32_t c = static_cast<const RigidBody*>(p)->constraints();
        Json a = Json::array();
        for (std::size_t i = 0; i < 6; ++i)
            if (c & kConstraintNames[i].second) a.push_back(kConstraintNames[i].first);
        return a;
    };
    f.write = [](void* p, const Json& j, const ValueContext&) -> std::string {
        // Starts from 0 and not from the body's present constraints, so a write replaces them and
        // an empty list clears them.
        std::uint32_t c = 0;
        if (j.is_array()) {
            // The position goes in front of the message, so a bad second entry is reported under
            // "/1". Returning here leaves the body untouched, as setConstraints runs only after
            // all entries are read.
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

// Shared by every collider: the trigger flag and enabled; a changed shape field rebuilds the collider.
template <class C>
void colliderBase(Schema<C>& s) {
    // The explicit <C> lets pointers to members inherited from a base class convert to members of
    // C. Left to deduction, T would come out as both the base and C, and the call would not
    // compile.
    flag<C>(s, "isTrigger", &C::isTrigger, &C::setTrigger);
    flag<C>(s, "enabled", &C::enabled, &C::setEnabled);
    s.op("Refresh", static_cast<void (C::*)()>(&C::refresh));
}

// A shape field whose change rebuilds the collider (scene loads, play scripts, the inspector).
template <class C, class V>
void shapeField(Schema<C>& s, std::string name, V C::*member) {
    // Each write stores the value first and then calls refresh, because the rebuild has to see the
    // new one. A scene that sets both center and size therefore refreshes twice, and writing an
    // unchanged value refreshes as well.
    computed<V>(s, std::move(name), [member](const C& c) { return c.*member; },
                [member](C& c, V v) {
                    c.*member = std::move(v);
                    c.refresh();
                    return std::string();
                });
}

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
    computed<int>(s, "axis", [](const CapsuleCollider& c) { return c.axis; },
                  [](CapsuleCollider& c, int a) -> std::string {
                      // shapeField would take any int, so axis has its own setter. A value such as
                      // 3 is refused before the member changes, and the collider is not rebuilt.
                      if (a < 0 || a > 2) return expected("axis 0 (x), 1 (y) or 2 (z)", a);
                      c.axis = a;
                      c.refresh();
                      return {};
                  });
}
void describeMesh(Schema<MeshCollider>& s) {
    colliderBase(s);
    shapeField(s, "points", &MeshCollider::points);
    // "box": [x, y, z] sets the points of a box of those full extents.
    computed<Vec3>(s, "box", [](const MeshCollider&) { return Vec3{}; },
                   [](MeshCollider& c, Vec3 size) {
                       // Only the points are set from the size. Reading "box" gives a default
                       // Vec3, not the size written earlier; the resulting shape is read through
                       // "points".
                       c.setBox(size);
                       c.refresh();
                       return std::string();
                   });
}
// Does not use colliderBase, so wheels offer neither "isTrigger" nor "Refresh". Of the fields
// below, only radius calls refresh on a write; the others just store their value.
void describeWheel(Schema<WheelCollider>& s) {
    flag<WheelCollider>(s, "enabled", &WheelCollider::enabled, &WheelCollider::setEnabled);
    shapeField(s, "radius", &WheelCollider::radius);
    s.field("suspensionDistance", &WheelCollider::suspensionDistance);
    s.field("suspensionStiffness", &WheelCollider::suspensionStiffness);
    s.field("dampingCompression", &WheelCollider::dampingCompression);
    s.field("dampingRelaxation", &WheelCollider::dampingRelaxation);
    s.field("frictionSlip", &WheelCollider::frictionSlip);
    s.field("rollInfluence", &WheelCollider::rollInfluence);
    s.field("steerAngle", &WheelCollider::steerAngle);
    s.field("motorTorque", &WheelCollider::motorTorque);
    s.field("brakeTorque", &WheelCollider::brakeTorque);
    s.op("isGrounded", &WheelCollider::isGrounded);
    s.op("rpm", &WheelCollider::rpm);
}
void describeHinge(Schema<HingeJoint>& s) {
    s.field("connectedBody", &HingeJoint::connectedBody);
    s.field("anchor", &HingeJoint::anchor);
    s.field("axis", &HingeJoint::axis);
    s.op("connected", &HingeJoint::connected);
}

// --- terrain: the Terrain and the TerrainCollider on one object share one TerrainData ---

constexpr int kMaxResolution = 4097;  // samples per side

// The data a read shows (none yet: the defaults a first write would make).
std::shared_ptr<const TerrainData> peekTerrainData(const SceneObject& o) {
    // Reading must not change the object, so this neither creates data for it nor links the two
    // components. The Terrain's data comes first, then the collider's, in the same order as
    // sharedTerrainData.
    auto* t = o.get<Terrain>();
    auto* c = o.get<TerrainCollider>();
    if (t && t->data) return t->data;
    if (c && c->data()) return c->data();
    // One constant object serves all reads without data. Its arguments must match those in
    // sharedTerrainData, or a read would show other values than the first write starts from.
    static const auto defaults = std::make_shared<const TerrainData>(33, Vec3{100, 20, 100});
    return defaults;
}

// Finds or creates the data and points whichever of the two components exist at it. If they hold
// different data, the Terrain's wins and the collider is switched over. Writers call this before
// changing anything, so that both components see the change.
std::shared_ptr<TerrainData> sharedTerrainData(SceneObject& o) {
    auto* t = o.get<Terrain>();
    auto* c = o.get<TerrainCollider>();
    std::shared_ptr<TerrainData> d = t && t->data ? t->data : (c ? c->data() : nullptr);
    if (!d) d = std::make_shared<TerrainData>(33, Vec3{100, 20, 100});
    if (t && t->data != d) t->data = d;
    if (c && c->data() != d) c->setData(d);
    return d;
}

// Replaces the shared data with a flat map of another resolution (heights are not resampled).
void setSharedResolution(SceneObject& o, int resolution) {
    // Only the size is carried over. Even writing the current resolution makes a new map, so
    // heights set before are lost and have to be filled in afterwards.
    Vec3 size = sharedTerrainData(o)->size();
    auto d = std::make_shared<TerrainData>(resolution, size);
    if (auto* t = o.get<Terrain>()) t->data = d;
    if (auto* c = o.get<TerrainCollider>()) c->setData(d);
}

// Gives Terrain and TerrainCollider the same two fields over the same data, so either component
// can set them. They may be written in either order: a new resolution keeps the size, and a new
// size goes to the map then in use.
template <class C>
void terrainFields(Schema<C>& s) {
    computed<Vec3>(s, "size", [](const C& c) { return peekTerrainData(c.object())->size(); },
                   [](C& c, Vec3 v) -> std::string {
                       // Written as a negated "all good" test so that NaN is refused too: every
                       // comparison with NaN is false, which makes the whole condition true. A
                       // height of 0 is allowed, for flat ground.
                       if (!(v.x > 0 && v.z > 0 && v.y >= 0)) return expected("a size [x > 0, y >= 0, z > 0]", Json::array({v.x, v.y, v.z}));
                       sharedTerrainData(c.object())->setSize(v);
                       // The size changes inside data the collider may already hold. In that case
                       // sharedTerrainData has no reason to call setData, so the collider must be
                       // refreshed explicitly. A Terrain looks for a collider on its object and
                       // may find none.
                       if constexpr (std::is_same_v<C, TerrainCollider>) c.refresh();
                       else if (auto* col = c.object().template get<TerrainCollider>()) col->refresh();
                       return {};
                   });
    computed<int>(s, "resolution", [](const C& c) { return peekTerrainData(c.object())->resolution(); },
                  [](C& c, int r) -> std::string {
                      if (r < 2 || r > kMaxResolution) return expected("a resolution of 2 to 4097 samples", r);
                      setSharedResolution(c.object(), r);
                      return {};
                  });
}

void describeTerrain(Schema<Terrain>& s) {
    terrainFields(s);
    // The base corner is the object's position.
    computed<Vec3>(s, "position", [](const Terrain& t) { return t.position(); },
                   [](Terrain& t, Vec3 p) {
                       // Moves the object's transform, so everything else that depends on that
                       // transform moves as well.
                       t.transform().setPosition(p);
                       return std::string();
                   });
}
void describeTerrainCollider(Schema<TerrainCollider>& s) {
    colliderBase(s);
    terrainFields(s);
}

// Runs during static initialization. The strings are the "type" names in scene files, so changing
// one makes existing scenes that use it stop matching.
const bool registered = [] {
    // Supplies the names for the Interpolation values, the type behind RigidBody's "interpolation"
    // property.
    registerEnum<Interpolation>({{"None", Interpolation::None}, {"Interpolate", Interpolation::Interpolate}});
    Reflection::registerComponent<RigidBody>("RigidBody", &describeRigidBody);
    Reflection::registerComponent<BoxCollider>("BoxCollider", &describeBox);
    Reflection::registerComponent<SphereCollider>("SphereCollider", &describeSphere);
    Reflection::registerComponent<CapsuleCollider>("CapsuleCollider", &describeCapsule);
    Reflection::registerComponent<MeshCollider>("MeshCollider", &describeMesh);
    Reflection::registerComponent<WheelCollider>("WheelCollider", &describeWheel);
    Reflection::registerComponent<HingeJoint>("HingeJoint", &describeHinge);
    Reflection::registerComponent<Terrain>("Terrain", &describeTerrain);
    Reflection::registerComponent<TerrainCollider>("TerrainCollider", &describeTerrainCollider);
    return true;
}();

}  // namespace
}  // namespace plat
