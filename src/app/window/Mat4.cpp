/*
 * Builds, combines and inverts the transforms that take points between spaces. Matrices act on
 * column vectors, so in a * b the right-hand one applies first, as in projection * view * model.
 * The builders start from the identity that a new Mat4 holds and fill in what differs;
 * perspective() clears it first.
 */
#include "app/window/Mat4.h"

#include <cmath>
#include <numbers>

namespace plat {

Mat4 Mat4::trs(Vec3 t, Quat r, Vec3 s) {
    Mat4 out;
    Vec3 ax = r * Vec3{s.x, 0, 0};
    Vec3 ay = r * Vec3{0, s.y, 0};
    Vec3 az = r * Vec3{0, 0, s.z};
    float cols[4][3] = {{ax.x, ax.y, ax.z}, {ay.x, ay.y, ay.z}, {az.x, az.y, az.z}, {t.x, t.y, t.z}};
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 3; ++row) out.at(row, c) = cols[c][row];
    return out;
}

Mat4 Mat4::view(Vec3 position, Quat rotation) {
    Quat inv = rotation.inverse();
    // An unrotated camera at (0, 0, -10) gives t = (0, 0, 10), so the world origin lands ten units
    // ahead of it.
    Vec3 t = inv * (-position);
    return trs(t, inv, {1, 1, 1});
}

Mat4 Mat4::perspective(float fovDegrees, float aspect, float n, float f) {
    Mat4 out;
    // Dividing by 360 halves the angle as well as converting it to radians: 90 degrees gives
    // tan(45 degrees) and k = 1.
    float k = 1.f / std::tan(fovDegrees * std::numbers::pi_v<float> / 360.f);
    // The identity's 1 at (3, 3) would otherwise be added to w.
    for (float& v : out.m) v = 0;
    out.at(0, 0) = k / aspect;
    out.at(1, 1) = k;
    // With n = 1 and f = 3 the two depth terms are 2 and -3: z = 1 gives -1 / 1 = -1, and z = 3
    // gives 3 / 3 = 1.
    out.at(2, 2) = (f + n) / (f - n);
    out.at(2, 3) = -2.f * f * n / (f - n);
    out.at(3, 2) = 1.f;
    return out;
}

Mat4 Mat4::ortho(float l, float r, float b, float t, float n, float f) {
    Mat4 out;
    out.at(0, 0) = 2.f / (r - l);
    out.at(1, 1) = 2.f / (t - b);
    out.at(2, 2) = 2.f / (f - n);
    out.at(0, 3) = -(r + l) / (r - l);
    out.at(1, 3) = -(t + b) / (t - b);
    out.at(2, 3) = -(f + n) / (f - n);
    return out;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += at(r, k) * o.at(k, c);
            out.at(r, c) = s;
        }
    return out;
}

Vec3 Mat4::transformPoint(Vec3 p) const {
    float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
    float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
    float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
    float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    // Under a perspective matrix w is 0 in the camera's own plane; such points come back
    // undivided.
    if (std::abs(w) < 1e-12f) return {x, y, z};
    return {x / w, y / w, z / w};
}

Mat4 Mat4::inverse() const {
    // Gauss-Jordan with partial pivoting on a [M | I] tableau.
    double a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 8; ++c) a[r][c] = c < 4 ? at(r, c) : (c - 4 == r ? 1.0 : 0.0);
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::abs(a[r][col]) > std::abs(a[pivot][col])) pivot = r;
        if (std::abs(a[pivot][col]) < 1e-12) return {};
        if (pivot != col)
            for (int c = 0; c < 8; ++c) std::swap(a[pivot][c], a[col][c]);
        double d = a[col][col];
        for (int c = 0; c < 8; ++c) a[col][c] /= d;
        for (int r = 0; r < 4; ++r) {
            if (r == col) continue;
            // Copied out first, because the loop below turns a[r][col] itself into 0 on the way.
            double f = a[r][col];
            for (int c = 0; c < 8; ++c) a[r][c] -= f * a[col][c];
        }
    }
    Mat4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out.at(r, c) = static_cast<float>(a[r][c + 4]);
    return out;
}

}  // namespace plat
