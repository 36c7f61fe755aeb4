// Vehicles: a body with wheel colliders gets a ray-cast vehicle; each step the
// wheels' controls go in before the simulation and their state comes out after.

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <algorithm>

#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/WheelCollider.h"

namespace plat {
using namespace phys;

namespace {

// Wheel rays see solid shapes of other bodies and static colliders on layers the body collides with.
struct VehicleRaycaster : btVehicleRaycaster {
    btDiscreteDynamicsWorld& dynamics;
    BodyNative* self;
    VehicleRaycaster(btDiscreteDynamicsWorld& d, BodyNative* s) : dynamics(d), self(s) {}

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        struct Cb : btCollisionWorld::ClosestRayResultCallback {
            BodyNative* self;
            Cb(const btVector3& f, const btVector3& t, BodyNative* s) : ClosestRayResultCallback(f, t), self(s) {}
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                auto* e = entryOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
                return e && !e->trigger && e->hasShape && e->body != self &&
                       Layers::collides(e->layer, self->entry.layer);
            }
        } cb(from, to, self);
        dynamics.rayTest(from, to, cb);
        if (!cb.hasHit()) return nullptr;
        result.m_hitPointInWorld = cb.m_hitPointWorld;
        result.m_hitNormalInWorld = cb.m_hitNormalWorld.normalized();
        result.m_distFraction = cb.m_closestHitFraction;
        return const_cast<btCollisionObject*>(cb.m_collisionObject);
    }
};

}  // namespace

void PhysicsWorld::Impl::makeVehicle(RigidBody& rb) {
    auto& bn = *rb.native_;
    btRaycastVehicle::btVehicleTuning tuning;
    bn.raycaster = std::make_unique<VehicleRaycaster>(dynamics, &bn);
    bn.vehicle = std::make_unique<btRaycastVehicle>(tuning, bn.body.get(), bn.raycaster.get());
    bn.vehicle->setCoordinateSystem(0, 1, 2);
    bn.body->setActivationState(DISABLE_DEACTIVATION);
    auto& bt_ = rb.transform();
    for (auto* w : bn.wheels) {
        Vec3 local = bt_.rotation().inverse() * (w->transform().position() - bt_.position());
        btRaycastVehicle::btVehicleTuning t;
        t.m_suspensionStiffness = w->suspensionStiffness;
        t.m_suspensionCompression = w->dampingCompression;
        t.m_suspensionDamping = w->dampingRelaxation;
        t.m_frictionSlip = w->frictionSlip;
        t.m_maxSuspensionTravelCm = w->suspensionDistance * 100.f;
        t.m_maxSuspensionForce = 1e6f;
        // Forward = up x axle in the simulation's algebra; with +z forward the axle points to -x.
        auto& info =
            bn.vehicle->addWheel(bt(local), {0, -1, 0}, {-1, 0, 0}, w->suspensionDistance, w->radius, t, local.z > 0);
        info.m_rollInfluence = w->rollInfluence;
    }
    dynamics.addAction(bn.vehicle.get());
}

void PhysicsWorld::Impl::driveWheels(float dt) {
    for (auto* rb : bodies) {
        if (!rb || !rb->native_->vehicle) continue;
        auto& bn = *rb->native_;
        for (int i = 0; i < static_cast<int>(bn.wheels.size()); ++i) {
            auto* w = bn.wheels[static_cast<std::size_t>(i)];
            float r = std::max(w->radius, 0.01f);
            bn.vehicle->setSteeringValue(w->steerAngle * 0.017453292f, i);
            bn.vehicle->applyEngineForce(w->motorTorque / r, i);
            // Bullet's brake is an impulse per step.
            bn.vehicle->setBrake(std::max(0.f, w->brakeTorque) / r * dt, i);
        }
    }
}

void PhysicsWorld::Impl::readWheels(float dt) {
    for (auto* rb : bodies) {
        if (!rb || !rb->native_->vehicle) continue;
        auto& bn = *rb->native_;
        for (int i = 0; i < static_cast<int>(bn.wheels.size()); ++i) {
            auto* w = bn.wheels[static_cast<std::size_t>(i)];
            // Read contact first: updating the wheel's transform clears it.
            w->grounded_ = bn.vehicle->getWheelInfo(i).m_raycastInfo.m_isInContact;
            bn.vehicle->updateWheelTransform(i, true);
            const auto& info = bn.vehicle->getWheelInfo(i);
            w->pose_ = vec(info.m_worldTransform.getOrigin());
            w->rot_ = quat(info.m_worldTransform.getRotation());
            w->rpm_ = dt > 0 ? info.m_deltaRotation / dt * 60.f / 6.2831853f : 0.f;
        }
    }
}

}  // namespace plat
