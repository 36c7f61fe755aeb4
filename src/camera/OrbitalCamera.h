#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
class Transform;
}  // namespace plat

namespace game {

// A free orbit camera round `target`: pointer movement turns it (only while
// MoveInput is held when UseInput), the wheel zooms (by a plain step, or with
// SmartZoom by the cube of the distance, so it slows down close in), and the
// camera eases a fraction SmoothSpeed of the way to its wanted pose each
// update: after the frame, or in the physics step when UsingRigidbody. With
// AllowShooting, Space fires a test sphere along the view.
class OrbitalCamera : public plat::Behaviour {
public:
    static void describe(plat::Schema<OrbitalCamera>& s);

    plat::Ref<plat::Transform> target;  // orbit centre; "Center_Camera" or a new "CamCenter" when missing
    float distance = 5.f;
    float xSpeed = 15.f;
    float ySpeed = 100.f;
    float yMinLimit = -20.f;
    float yMaxLimit = 80.f;
    float distanceMin = 0.5f;
    float distanceMax = 15.f;
    float SmoothSpeed = 0.2f;  // fraction of the way per update
    bool UseInput = true;      // orbit only while MoveInput is held
    int MoveInput = 324;       // right mouse button
    bool UsingRigidbody = false;
    bool AllowShooting = false;
    bool SmartZoom = false;
    float SmartZoomSpeedMultiplier = 0.2f;
    float x = 0.f;  // orbit yaw, degrees
    float y = 0.f;  // orbit pitch, degrees

    // Smart zoom keeps the distance within these.
    static constexpr float kSmartMin = 1.1f, kSmartMax = 5.f;

    void SwitchTarget(plat::Ref<plat::Transform> t) { target = t; }

    std::string typeName() const override { return "OrbitalCamera"; }

protected:
    void onStart() override;
    void onLateUpdate() override;
    void onFixedUpdate() override;

private:
    void Shoot();
    // Steps 3 to 6 of an update: input, zoom, wanted pose, easing.
    void Orbit(bool smart);
};

}  // namespace game
