#pragma once
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace plat {

// Column-major 4×4 matrix as GL wants it: m[col * 4 + row]. World space is
// the engine's (x right, y up, z forward), and so is view space: the camera
// looks along +z, which maps straight onto GL's clip space without a flip.
struct Mat4 {
    float m[16]{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }

    static Mat4 identity() { return {}; }
    // Translation * rotation * scale.
    static Mat4 trs(Vec3 t, Quat r, Vec3 s);
    // Inverse of a rigid pose (rotation, position): world -> view.
    static Mat4 view(Vec3 position, Quat rotation);
    // Vertical field of view in degrees; depth -1 at near, +1 at far.
    static Mat4 perspective(float fovDegrees, float aspect, float near, float far);
    // Box [l, r] × [b, t] × [n, f] in view space.
    static Mat4 ortho(float l, float r, float b, float t, float n, float f);
    Mat4 operator*(const Mat4& o) const;
    Vec3 transformPoint(Vec3 p) const;  // with the perspective divide
    Mat4 inverse() const;               // general; identity when singular
};

}  // namespace plat
