#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/math/Vec3.h"
#include "platform/world/Behaviour.h"

namespace plat {

class RigidBody;
class WheelCollider;

// Drives the RigidBody on its object through the WheelColliders below it:
// wheels in front of the body's centre steer, the others are driven (or all
// are driven with allWheelDrive). Each physics step the inputs are gathered:
// the plain fields throttle, steer and brake, plus the on-screen hold
// controls, plus the axes "Vertical" and "Horizontal" (from axisSource when
// the game sets it, else from plat::Input while readAxes is on); each sum is
// clamped to its range. While pressureBrake() reports true, the body's
// velocity becomes lerp(velocity, zero, 2 x step) every step. Disabling the
// controller stops driving: motor, steer and brake go to zero. The active
// player vehicle is the player controller enabled last; when it is disabled
// another enabled player controller takes over, if there is one.
class VehicleController : public Behaviour {
public:
    float maxMotorTorque = 1500.f;  // N·m per driven wheel at full throttle
    float maxBrakeTorque = 3000.f;  // N·m per wheel at full brake
    // Brake applied while neither throttle nor brake is held (rolling drag and
    // engine braking), 0..1 of maxBrakeTorque; 0: the vehicle rolls on freely.
    float coastBrake = 0.f;
    float maxSteerAngle = 30.f;  // degrees at full steer
    bool allWheelDrive = false;
    bool isPlayer = true;  // becomes the active player vehicle when enabled
    bool readAxes = true;  // read "Vertical"/"Horizontal" from the input model

    float throttle = 0.f;  // -1 (reverse) .. 1
    float steer = 0.f;     // -1 (left) .. 1 (right)
    float brake = 0.f;     // 0 .. 1

    // On-screen hold controls (pressed = true, released = false).
    void setAccelerateHeld(bool held) { accelerate_ = held; }
    void setReverseHeld(bool held) { reverse_ = held; }
    void setLeftHeld(bool held) { left_ = held; }
    void setRightHeld(bool held) { right_ = held; }
    void setBrakeHeld(bool held) { brakeHeld_ = held; }

    // Set by the game: is the pressure brake held?
    static inline ProcessStatic<std::function<bool()>> pressureBrake{};
    // Set by the input model: the value of a named axis in [-1, 1].
    static inline ProcessStatic<std::function<float(std::string_view)>> axisSource{};

    // The vehicle the player drives now: the last player controller enabled, while it lives.
    static VehicleController* activePlayer();
    // The first live controller in the loaded scenes (active objects), or nullptr.
    static VehicleController* first();

    // Body speed in km/h.
    float speed() const;
    // World position of the vehicle; a write teleports the body.
    Vec3 position() const;
    void setPosition(Vec3 p);
    RigidBody& body() const;
    const std::vector<WheelCollider*>& wheels() const noexcept { return wheels_; }
    // Input actually applied in the last step.
    float appliedThrottle() const noexcept { return appliedThrottle_; }
    float appliedSteer() const noexcept { return appliedSteer_; }

    std::string typeName() const override { return "VehicleController"; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onFixedUpdate() override;

private:
    void findWheels();
    void apply(float motor, float steerInput, float brakeInput);

    bool accelerate_ = false, reverse_ = false, left_ = false, right_ = false, brakeHeld_ = false;
    std::vector<WheelCollider*> wheels_;
    std::vector<bool> front_;
    float appliedThrottle_ = 0.f, appliedSteer_ = 0.f;
    static inline ProcessStatic<Ref<VehicleController>> active_{};
};

}  // namespace plat
