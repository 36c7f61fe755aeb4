#pragma once
#include "platform/math/Vec3.h"

namespace plat {

// Unit quaternion. Euler angles (pitch, yaw, roll) in degrees apply roll about
// z, then pitch about x, then yaw about y: q = yaw_y * pitch_x * roll_z.
// Positive yaw turns +z towards +x; positive pitch tilts +z down.
struct Quat {
    float x{}, y{}, z{}, w{1};

    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quat identity() { return {0, 0, 0, 1}; }
    static Quat euler(float pitch, float yaw, float roll);
    static Quat euler(Vec3 pitchYawRoll) { return euler(pitchYawRoll.x, pitchYawRoll.y, pitchYawRoll.z); }
    static Quat angleAxis(float degrees, Vec3 axis);
    // Rotation whose +z points along forward and whose +y is as close to up as possible.
    static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up());
    // Shortest rotation taking direction a to direction b.
    static Quat fromToRotation(Vec3 a, Vec3 b);

    // (pitch, yaw, roll) readings, each in [0, 360).
    Vec3 eulerAngles() const;

    Quat operator*(Quat o) const;
    Vec3 operator*(Vec3 v) const;
    Quat normalized() const;
    Quat inverse() const;  // conjugate of the normalised quaternion
    static float dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees between two rotations.
    static float angle(Quat a, Quat b);
};

// Equal when the dot product exceeds 0.999999 (either sign: q and -q are one rotation).
bool operator==(Quat a, Quat b);

}  // namespace plat
