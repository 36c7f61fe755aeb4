#pragma once

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// Tuning of an orbit view round a pivot; edited in the scene.
struct CameraOrbitSettings {
    float distance = 10.f;           // wanted orbit distance, clamped into [minDistance, maxDistance]
    float horizontalSpeed = 5.f;     // degrees of yaw per frame per unit of axis
    float verticalSpeed = 2.5f;      // degrees of pitch per frame per unit of axis
    float distanceSpeed = 10.f;      // scroll-wheel zoom, units per wheel step (drag orbit only)
    float minVerticalAngle = -20.f;  // degrees
    float maxVerticalAngle = 80.f;   // degrees
    float minDistance = 5.f;
    float maxDistance = 50.f;
    float orbitDamping = 4.f;     // rotation slerp rate, per second
    float distanceDamping = 4.f;  // distance lerp rate, per second

    static void describe(plat::Schema<CameraOrbitSettings>& s);
};

}  // namespace game
