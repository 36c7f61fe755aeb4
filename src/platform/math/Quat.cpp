#include "platform/math/Quat.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

constexpr double kDeg2Rad = 0.017453292519943295;
constexpr double kRad2Deg = 57.29577951308232;

// Readings and constructions go through double so that a float quaternion
// decomposes to the nearest float angle (e.g. -0.0001 reads 359.9999).
struct QuatD {
    double x, y, z, w;
};

QuatD toD(Quat q) { return {q.x, q.y, q.z, q.w}; }

Quat toF(QuatD q) {
    return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z), static_cast<float>(q.w)};
}

QuatD mul(QuatD a, QuatD b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

QuatD normalizedD(QuatD q) {
    const double len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (len < 1e-12) return {0, 0, 0, 1};
    return {q.x / len, q.y / len, q.z / len, q.w / len};
}

// Half-angle rotation about a unit axis; degrees reduced first so large inputs keep precision.
QuatD axisD(double degrees, double ax, double ay, double az) {
    const double half = std::fmod(degrees, 360.0) * kDeg2Rad * 0.5;
    const double s = std::sin(half);
    return {ax * s, ay * s, az * s, std::cos(half)};
}

// Degrees into [0, 360) as a float; a value that rounds up to 360.0f reads 0.
float wrapReading(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360.0;
    float f = static_cast<float>(d);
    if (f >= 360.f || f == 0.f) f = 0.f;  // also turns -0 into 0
    return f;
}

// Pitch within this cos(pitch) of +-90 degrees (about 0.006 degrees) counts as gimbal lock:
// float quaternions carry about 1e-7 of noise, so yaw and roll cannot be told apart there.
constexpr double kGimbalCos = 1e-4;

Quat fromBasis(Vec3 r, Vec3 u, Vec3 f) {
    // Columns of the rotation matrix are the images of x, y and z.
    const double m00 = r.x, m01 = u.x, m02 = f.x;
    const double m10 = r.y, m11 = u.y, m12 = f.y;
    const double m20 = r.z, m21 = u.z, m22 = f.z;
    const double trace = m00 + m11 + m22;
    QuatD q{};
    if (trace > 0) {
        const double s = 2.0 * std::sqrt(trace + 1.0);
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s};
    } else if (m00 > m11 && m00 > m22) {
        const double s = 2.0 * std::sqrt(1.0 + m00 - m11 - m22);
        q = {0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const double s = 2.0 * std::sqrt(1.0 + m11 - m00 - m22);
        q = {(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const double s = 2.0 * std::sqrt(1.0 + m22 - m00 - m11);
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s};
    }
    return toF(normalizedD(q));
}

}  // namespace

Quat Quat::euler(float pitch, float yaw, float roll) {
    const QuatD qy = axisD(yaw, 0, 1, 0);
    const QuatD qx = axisD(pitch, 1, 0, 0);
    const QuatD qz = axisD(roll, 0, 0, 1);
    return toF(mul(mul(qy, qx), qz));
}

Quat Quat::angleAxis(float degrees, Vec3 axis) {
    const double len = std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y + double(axis.z) * axis.z);
    if (len < 1e-12) return identity();
    return toF(axisD(degrees, axis.x / len, axis.y / len, axis.z / len));
}

Quat Quat::fromToRotation(Vec3 a, Vec3 b) {
    const Vec3 na = a.normalized();
    const Vec3 nb = b.normalized();
    if (na == Vec3::zero() || nb == Vec3::zero()) return identity();
    const double d = Vec3::dot(na, nb);
    if (d < -0.999999) {
        // Opposite directions: half a turn about any axis perpendicular to a.
        Vec3 axis = Vec3::cross(Vec3::right(), na);
        if (axis.sqrLength() < 1e-6f) axis = Vec3::cross(Vec3::up(), na);
        return angleAxis(180.f, axis);
    }
    const Vec3 c = Vec3::cross(na, nb);
    return toF(normalizedD({c.x, c.y, c.z, 1.0 + d}));
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 f = forward.normalized();
    if (f == Vec3::zero()) return identity();
    const Vec3 right = Vec3::cross(up.normalized(), f);
    if (right.length() < 1e-6f) {
        // Looking along up: any roll fits, so take the least turn from +z.
        return fromToRotation(Vec3::forward(), f);
    }
    const Vec3 r = right.normalized();
    return fromBasis(r, Vec3::cross(f, r), f);
}

Vec3 Quat::eulerAngles() const {
    const QuatD q = normalizedD(toD(*this));
    // q = yaw_y * pitch_x * roll_z gives m12 = -sin(pitch), m02/m22 = tan(yaw), m10/m11 = tan(roll).
    const double m02 = 2.0 * (q.x * q.z + q.w * q.y);
    const double m22 = 1.0 - 2.0 * (q.x * q.x + q.y * q.y);
    const double m10 = 2.0 * (q.x * q.y + q.w * q.z);
    const double m11 = 1.0 - 2.0 * (q.x * q.x + q.z * q.z);
    const double sinPitch = std::clamp(2.0 * (q.w * q.x - q.y * q.z), -1.0, 1.0);
    const double cosPitch = std::hypot(m10, m11);
    double pitch = 0, yaw = 0, roll = 0;
    if (cosPitch < kGimbalCos) {
        // Yaw and roll turn about the same axis here; put it all in yaw.
        const double m00 = 1.0 - 2.0 * (q.y * q.y + q.z * q.z);
        const double m20 = 2.0 * (q.x * q.z - q.w * q.y);
        pitch = sinPitch > 0 ? 90.0 : -90.0;
        yaw = std::atan2(-m20, m00) * kRad2Deg;
    } else {
        pitch = std::atan2(sinPitch, cosPitch) * kRad2Deg;
        yaw = std::atan2(m02, m22) * kRad2Deg;
        roll = std::atan2(m10, m11) * kRad2Deg;
    }
    return {wrapReading(pitch), wrapReading(yaw), wrapReading(roll)};
}

Quat Quat::operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::operator*(Vec3 v) const {
    // v + w t + u x t with t = 2 (u x v), u the vector part.
    const Vec3 u{x, y, z};
    const Vec3 t = Vec3::cross(u, v) * 2.f;
    return v + t * w + Vec3::cross(u, t);
}

Quat Quat::normalized() const { return toF(normalizedD(toD(*this))); }

Quat Quat::inverse() const {
    const Quat n = normalized();
    return {-n.x, -n.y, -n.z, n.w};
}

float Quat::angle(Quat a, Quat b) {
    const QuatD na = normalizedD(toD(a));
    const QuatD rel = mul({-na.x, -na.y, -na.z, na.w}, normalizedD(toD(b)));
    const double s = std::sqrt(rel.x * rel.x + rel.y * rel.y + rel.z * rel.z);
    return static_cast<float>(2.0 * std::atan2(s, std::fabs(rel.w)) * kRad2Deg);
}

bool operator==(Quat a, Quat b) { return std::fabs(Quat::dot(a, b)) > 0.999999f; }

}  // namespace plat
