#include "platform/math/Vec3.h"

#include <cmath>

namespace plat {

Vec3 Vec3::normalized() const {
    const float len = length();
    if (len < 1e-5f) return zero();
    return *this / len;
}

float Vec3::angle(Vec3 a, Vec3 b) {
    // atan2 of |a x b| and a.b stays accurate near 0 and 180 degrees, where acos loses digits.
    const double ax = a.x, ay = a.y, az = a.z, bx = b.x, by = b.y, bz = b.z;
    const double cx = ay * bz - az * by, cy = az * bx - ax * bz, cz = ax * by - ay * bx;
    const double sinPart = std::sqrt(cx * cx + cy * cy + cz * cz);
    const double cosPart = ax * bx + ay * by + az * bz;
    if (sinPart == 0.0 && cosPart == 0.0) return 0.f;  // a zero vector has no direction
    return static_cast<float>(std::atan2(sinPart, cosPart) * 57.29577951308232);
}

}  // namespace plat
