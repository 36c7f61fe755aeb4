#pragma once

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// Tuning of the chase view behind a target; edited in the scene.
struct CameraSmoothFollowSettings {
    float distance = 10.f;         // horizontal distance behind the target (the slow-motion view animates it)
    float height = 5.f;            // wanted height above the target's origin
    float viewHeightRatio = 0.5f;  // the camera looks at the origin raised by height x this
    float heightDamping = 2.f;     // height lerp rate, per second
    float rotationDamping = 3.f;   // yaw lerp rate, per second
    bool followVelocity = true;    // turn to the travel direction (true) or to the target's own yaw
    float velocityDamping = 5.f;   // smoothed travel velocity rate, per second

    static void describe(plat::Schema<CameraSmoothFollowSettings>& s);
};

}  // namespace game
