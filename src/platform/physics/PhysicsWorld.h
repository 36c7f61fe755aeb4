#pragma once
#include <memory>
#include <vector>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/physics/Layers.h"
#include "platform/physics/RaycastHit.h"
#include "platform/world/Subsystem.h"

namespace plat {

class Collider;
class HingeJoint;
class RigidBody;
class World;

// The simulation behind the physics components, one per World, made on first
// use. Each physics step: bodies, colliders and joints made, changed or
// removed since the last step are brought in (in creation order); kinematic
// bodies take their Transform's pose; one fixed step is simulated (no
// sub-steps, no interpolation); dynamic bodies write their pose back; then
// triggers are dispatched: every leave, then every enter, then every stay
// (stay from the step after enter). Single thread, so runs repeat exactly.
class PhysicsWorld final : public Subsystem {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world's simulation, added to it on first use.
    static PhysicsWorld& of(World& world);
    // The current world's simulation, made if needed; nullptr without a world.
    static PhysicsWorld* current();

    void physicsStep(float dt) override;
    void afterPhysicsStep(float dt) override;

    Vec3 gravity() const;
    void setGravity(Vec3 g);

    bool raycast(Vec3 origin, Vec3 direction, RaycastHit* hit, float maxDistance, LayerMask mask, bool hitTriggers);
    std::vector<Collider*> overlapSphere(Vec3 centre, float radius, LayerMask mask, bool hitTriggers);

    // What is in the simulation now (for tests and the inspector).
    int bodyCount() const;
    int colliderObjectCount() const;
    int triggerPairCount() const;

private:
    friend class RigidBody;
    friend class Collider;
    friend class HingeJoint;
    void add(RigidBody& b);
    void remove(RigidBody& b);
    void add(Collider& c);
    void remove(Collider& c);
    void add(HingeJoint& j);
    void remove(HingeJoint& j);

    Vec3 velocityOf(const RigidBody& b) const;
    void setVelocityOf(RigidBody& b, Vec3 v);
    Vec3 angularVelocityOf(const RigidBody& b) const;
    void setAngularVelocityOf(RigidBody& b, Vec3 w);
    void impulse(RigidBody& b, Vec3 linear, Vec3 angular);
    void teleport(RigidBody& b);
    bool sleeping(const RigidBody& b) const;
    void wake(RigidBody& b);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat
