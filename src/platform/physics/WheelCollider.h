#pragma once
#include "platform/math/Quat.h"
#include "platform/physics/Collider.h"

namespace plat {

// A suspended wheel of the body it belongs to (a ray cast down the body's -y
// from the wheel's position). The body drives on its wheels: motor torque
// pushes forward (newton-metres at the axle, divided by the radius), brake
// torque holds, steer angle turns the wheel about the body's up axis
// (degrees, positive turns right). A wheel collides with nothing else.
class WheelCollider final : public Collider {
public:
    float radius = 0.4f;              // metres
    float suspensionDistance = 0.3f;  // rest length, metres
    float suspensionStiffness = 30.f;
    float dampingCompression = 4.4f;
    float dampingRelaxation = 2.3f;
    float frictionSlip = 2.f;
    float rollInfluence = 0.1f;

    float steerAngle = 0.f;   // degrees
    float motorTorque = 0.f;  // N·m
    float brakeTorque = 0.f;  // N·m

    // Written after each step.
    bool isGrounded() const noexcept { return grounded_; }
    // Where the wheel centre is and how it is turned (steer and roll).
    void worldPose(Vec3& pos, Quat& rot) const {
        pos = pose_;
        rot = rot_;
    }
    // Revolutions per minute.
    float rpm() const noexcept { return rpm_; }

    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Wheel;
        s.radius = radius;
        return s;
    }
    std::string typeName() const override { return "WheelCollider"; }

private:
    friend class PhysicsWorld;
    bool grounded_ = false;
    Vec3 pose_{};
    Quat rot_{};
    float rpm_ = 0.f;
};

}  // namespace plat
