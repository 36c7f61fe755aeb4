#pragma once
#include "platform/math/Vec3.h"

namespace plat {
template <class T>
class Schema;
}

namespace plat {

class Transform;

// Kinematic walking for a capsule whose feet are at its transform's position:
// rays down find the ground (colliders and terrain colliders), rays along the
// move stop it at walls, gravity pulls while it is in the air. The capsule's
// own collider is not hit (rays start inside it).
class CharacterMotor {
public:
    float radius = 0.3f;      // metres
    float height = 1.8f;      // metres, feet to head
    float stepHeight = 0.3f;  // metres it climbs without jumping
    float gravity = 20.f;     // m/s² downwards
    float skin = 0.02f;       // metres kept between the capsule and walls

    // Moves by `horizontal` (m/s, y ignored) over dt seconds; `jumpSpeed` > 0 leaves the ground.
    void move(Transform& t, Vec3 horizontal, float dt, float jumpSpeed = 0.f);

    bool grounded() const noexcept { return grounded_; }
    float verticalSpeed() const noexcept { return vy_; }
    // True for the step in which the capsule came down on the ground.
    bool landed() const noexcept { return landed_; }

    // Scene files set it as a record: "motor": {"radius": 0.4, "height": 1.7}.
    static void describe(Schema<CharacterMotor>& s);

private:
    Vec3 blockByWalls(Vec3 feet, Vec3 step) const;
    bool grounded_ = false, landed_ = false;
    float vy_ = 0.f;
};

}  // namespace plat
