/*
 * Turns player input into motor, steer and brake values on the wheel colliders below the vehicle.
 * findWheels() caches the wheels with a parallel front/rear flag, onFixedUpdate() sums and clamps
 * the inputs, and apply() writes them out, so a wheel added after onStart() gets nothing until the
 * next scan. The process-wide active_ handle names the player's vehicle; onEnable() claims it and
 * onDisable() passes it on.
 */
#include "platform/packages/VehicleController.h"

#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/time/Time.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"
#include "platform/world/World.h"

namespace plat {

namespace {
void collectWheels(Transform& t, std::vector<WheelCollider*>& out) {
    for (auto* w : t.object().getAll<WheelCollider>())
        if (!w->destroyed()) out.push_back(w);
    for (auto* c : t.children())
        if (!c->destroyed()) collectWheels(*c, out);  // a part torn down before the body
}
}  // namespace

VehicleController* VehicleController::activePlayer() { return active_.get().tryGet(); }

VehicleController* VehicleController::first() {
    World* w = World::currentOrNull();
    return w ? w->findFirst<VehicleController>() : nullptr;
}

Vec3 VehicleController::position() const { return transform().position(); }

void VehicleController::setPosition(Vec3 p) {
    if (auto* rb = object().get<RigidBody>())
        rb->setPosition(p);
    else
        transform().setPosition(p);
}

RigidBody& VehicleController::body() const { return object().require<RigidBody>(); }

float VehicleController::speed() const {
    auto* rb = object().get<RigidBody>();
    // Converts m/s to km/h: 10 m/s reads 36. Without a body the speed is 0, while body() requires
    // one.
    return rb ? rb->speed() * 3.6f : 0.f;
}

void VehicleController::onEnable() {
    if (isPlayer) active_ = Ref<VehicleController>(*this);
}

void VehicleController::onDisable() {
    // Scans again so the zeros reach the wheels present now rather than those cached at start.
    findWheels();
    apply(0.f, 0.f, 0.f);
    if (activePlayer() != this) return;
    // Hand the player over to another enabled player vehicle; else this one stays (its speed still reads).
    if (World* w = World::currentOrNull())
        for (auto* v : w->findAll<VehicleController>())
            if (v != this && v->isPlayer && v->enabled()) active_ = Ref<VehicleController>(*v);
}

void VehicleController::onStart() { findWheels(); }

void VehicleController::findWheels() {
    wheels_.clear();
    front_.clear();
    if (transform().destroyed()) return;  // torn down: its wheels went first
    collectWheels(transform(), wheels_);
    // front_[i] belongs to wheels_[i], so both are filled in the same order. A wheel at local z 0
    // counts as rear.
    for (auto* w : wheels_) front_.push_back(transform().inverseTransformPoint(w->transform().position()).z > 0.f);
}

void VehicleController::apply(float motor, float steerInput, float brakeInput) {
    appliedThrottle_ = motor;
    appliedSteer_ = steerInput;
    for (std::size_t i = 0; i < wheels_.size(); ++i) {
        auto* w = wheels_[i];
        if (w->destroyed()) continue;
        bool front = front_[i];
        w->steerAngle = front ? maxSteerAngle * steerInput : 0.f;
        // The torque goes to each driven wheel in full, not shared between them.
        w->motorTorque = (allWheelDrive || !front) ? maxMotorTorque * motor : 0.f;
        w->brakeTorque = maxBrakeTorque * brakeInput;
    }
}

void VehicleController::onFixedUpdate() {
    // Held accelerate and reverse cancel out; throttle 0.5 plus accelerate gives 1.5, which the
    // clamp below cuts to 1.
    float t = throttle + (accelerate_ ? 1.f : 0.f) - (reverse_ ? 1.f : 0.f);
    float s = steer + (right_ ? 1.f : 0.f) - (left_ ? 1.f : 0.f);
    if (auto& axes = axisSource.get()) {
        t += axes("Vertical");
        s += axes("Horizontal");
    } else if (readAxes) {
        t += Input::getAxis("Vertical");
        s += Input::getAxis("Horizontal");
    }
    float b = brake + (brakeHeld_ ? 1.f : 0.f);
    if (t == 0.f && b == 0.f) b = coastBrake;
    apply(M::clamp(t, -1.f, 1.f), M::clamp(s, -1.f, 1.f), M::clamp01(b));

    if (auto& held = pressureBrake.get(); held && held()) {
        // With a delta of 0.02 s the factor is 0.04, so 96% of the velocity is left after the
        // step.
        auto& rb = body();
        // The pressure brake: velocity = lerp(velocity, zero, 2 x step).
        rb.setVelocity(M::lerp(rb.velocity(), Vec3::zero(), 2.f * Time::delta()));
    }
}

}  // namespace plat
