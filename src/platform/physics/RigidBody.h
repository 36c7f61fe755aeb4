#pragma once
#include <cstdint>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/world/Component.h"

namespace plat {

class PhysicsWorld;
namespace detail {
struct BodyNative;
}

enum class ForceMode {
    Force,           // newtons, applied over the next physics step
    Impulse,         // newton-seconds, at once
    VelocityChange,  // metres per second, at once, ignoring mass
    Acceleration,    // metres per second squared over the next step, ignoring mass
};
enum class Interpolation { None, Interpolate };

// A simulated body. Dynamic bodies are moved by the simulation and write their
// pose to the Transform after each step; kinematic ones follow their Transform
// each step and push dynamic ones out of the way. Colliders on this object and
// its children (without a body of their own) make up its shape. A body on an
// inactive object is out of the simulation.
class RigidBody final : public Component {
public:
    enum Constraint : std::uint32_t {
        None = 0,
        FreezePositionX = 1u << 1,
        FreezePositionY = 1u << 2,
        FreezePositionZ = 1u << 3,
        FreezeRotationX = 1u << 4,
        FreezeRotationY = 1u << 5,
        FreezeRotationZ = 1u << 6,
        FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
        FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
        FreezeAll = FreezePosition | FreezeRotation,
    };

    RigidBody();
    ~RigidBody() override;

    float mass() const noexcept { return mass_; }
    void setMass(float kg);
    bool kinematic() const noexcept { return kinematic_; }
    void setKinematic(bool on);
    bool gravity() const noexcept { return gravity_; }
    void setGravity(bool on);
    std::uint32_t constraints() const noexcept { return constraints_; }
    void setConstraints(std::uint32_t c);
    float drag() const noexcept { return drag_; }
    void setDrag(float perSecond);
    float angularDrag() const noexcept { return angularDrag_; }
    void setAngularDrag(float perSecond);

    // Metres per second, world space.
    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    float speed() const { return velocity().length(); }
    // Radians per second, world space.
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 w);

    // World pose of the body; a write moves the Transform too (a teleport).
    Vec3 position() const;
    void setPosition(Vec3 p);
    Quat rotation() const;
    void setRotation(Quat q);

    // Render smoothing only; the simulation ignores it.
    Interpolation interpolation() const noexcept { return interpolation_; }
    void setInterpolation(Interpolation i) noexcept { interpolation_ = i; }

    void addForce(Vec3 f, ForceMode mode = ForceMode::Force);
    // In the body's own axes.
    void addRelativeForce(Vec3 f, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 t, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(Vec3 t, ForceMode mode = ForceMode::Force);

    bool isSleeping() const;
    void wakeUp();
    // A body that may never sleep (a vehicle chassis, a benchmark pile).
    bool sleepAllowed() const noexcept { return sleepAllowed_; }
    void setSleepAllowed(bool on);

    std::string typeName() const override { return "RigidBody"; }

private:
    friend class PhysicsWorld;
    void onDetach() override;

    float mass_ = 1.f;
    bool kinematic_ = false;
    bool gravity_ = true;
    bool sleepAllowed_ = true;
    std::uint32_t constraints_ = None;
    float drag_ = 0.f, angularDrag_ = 0.05f;
    Interpolation interpolation_ = Interpolation::None;

    // State held until the body enters the simulation.
    Vec3 velocity_{}, angularVelocity_{};
    Vec3 pendingForce_{}, pendingTorque_{};

    PhysicsWorld* world_ = nullptr;
    detail::BodyNative* native_ = nullptr;
    bool dirty_ = true;  // rebuild before the next step
};

}  // namespace plat
