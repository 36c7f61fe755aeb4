/*
 * Interpolation, angle, stepping, periodic and spring helpers for floats, vectors and quaternions.
 * The functions keep no state of their own; a spring's velocity belongs to the caller, who passes
 * the same variable back on each step. Angle helpers reduce their input through wrapAngle, and
 * slerp and rotateTowards share slerpRaw after limiting t themselves.
 */
#include "platform/math/Mathf.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace plat::M {

namespace {

// Spherical interpolation without clamping t; b is flipped to a's hemisphere.
Quat slerpRaw(Quat a, Quat b, float t) {
    double ax = a.x, ay = a.y, az = a.z, aw = a.w;
    double bx = b.x, by = b.y, bz = b.z, bw = b.w;
    double d = ax * bx + ay * by + az * bz + aw * bw;
    if (d < 0) {
        bx = -bx, by = -by, bz = -bz, bw = -bw;
        d = -d;
    }
    // These plain lerp weights stay in use when the branch below is skipped.
    double wa = 1.0 - t, wb = t;
    // Nearly equal rotations: sin(theta) is too small to divide by, lerp is exact enough.
    if (d < 0.9999) {
        const double theta = std::acos(std::min(d, 1.0));
        const double s = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    const Quat r{static_cast<float>(ax * wa + bx * wb), static_cast<float>(ay * wa + by * wb),
                 static_cast<float>(az * wa + bz * wb), static_cast<float>(aw * wa + bw * wb)};
    // Lerp weights cut the chord and casting to float rounds, so the length is brought back to 1
    // here.
    return r.normalized();
}

}  // namespace

// --- clamping and interpolation ---

float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
float clamp01(float v) { return clamp(v, 0.f, 1.f); }

float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
Vec3 lerp(Vec3 a, Vec3 b, float t) {
    t = clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
Vec2 lerp(Vec2 a, Vec2 b, float t) {
    t = clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

// Works for a falling range too: inverseLerp(10, 0, 2.5) is -7.5 / -10 = 0.75. An empty range
// reads 0 instead of dividing by zero.
float inverseLerp(float a, float b, float v) {
    if (a == b) return 0.f;
    return clamp01((v - a) / (b - a));
}

float smoothStep(float from, float to, float t) {
    t = clamp01(t);
    // 3t² - 2t³ has zero slope at both ends, so motion eases in and out; t = 0.25 becomes 0.0625 *
    // 2.5 = 0.15625.
    t = t * t * (3.f - 2.f * t);
    return from + (to - from) * t;
}

// --- angles (degrees) ---

float wrapAngle(float degrees) {
    float r = std::fmod(degrees, 360.f);
    if (r < 0) r += 360.f;
    if (r >= 360.f || r == 0.f) r = 0.f;  // -1e-6 + 360 rounds to 360; -0 becomes 0
    return r;
}

float signedAngle(float reading) { return reading > 180.f ? reading - 360.f : reading; }

// From 350 to 10 the raw difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
// Exactly half a turn stays +180.
float deltaAngle(float a, float b) {
    const float d = wrapAngle(b - a);
    return d > 180.f ? d - 360.f : d;
}

float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

// --- stepping (never overshoots; a negative step does not move) ---

float moveTowards(float cur, float target, float maxStep) {
    maxStep = std::max(maxStep, 0.f);
    // Returning target itself gives an exact landing, with no rounding residue left to step over.
    if (std::fabs(target - cur) <= maxStep) return target;
    return cur + (target > cur ? maxStep : -maxStep);
}

Vec3 moveTowards(Vec3 cur, Vec3 target, float maxStep) {
    maxStep = std::max(maxStep, 0.f);
    const Vec3 diff = target - cur;
    const float dist = diff.length();
    if (dist <= maxStep || dist == 0.f) return target;
    return cur + diff * (maxStep / dist);
}

// The result is not wrapped: from 350 towards 10 with a step of 15, d is 20 and the result is 365.
// Once the remainder fits in one step, target comes back as it was passed, here 10.
float moveTowardsAngle(float cur, float target, float maxStep) {
    maxStep = std::max(maxStep, 0.f);
    const float d = deltaAngle(cur, target);
    if (std::fabs(d) <= maxStep) return target;
    return cur + (d > 0 ? maxStep : -maxStep);
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
    maxDegrees = std::max(maxDegrees, 0.f);
    const float ang = Quat::angle(from, to);
    // This also catches a zero angle, so the division below has a positive divisor and gives t
    // below 1.
    if (ang <= maxDegrees) return to;
    return slerpRaw(from, to, maxDegrees / ang);
}

Quat slerp(Quat a, Quat b, float t) { return slerpRaw(a, b, clamp01(t)); }

// Blends linearly and renormalises, which avoids slerp's trigonometry, but the turn does not run
// at constant speed over t.
Quat nlerp(Quat a, Quat b, float t) {
    t = clamp01(t);
    if (Quat::dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
}

// --- periodic ---

float repeat(float t, float length) {
    if (!(length > 0)) return 0.f;
    // floor makes negative input wrap upwards: repeat(-1, 3) is -1 + 3 = 2. Rounding can push the
    // difference just outside the range, hence the clamp, so length itself is a possible result.
    return clamp(t - std::floor(t / length) * length, 0.f, length);
}

float pingPong(float t, float length) {
    if (!(length > 0)) return 0.f;
    // With length 3, t = 5 gives r = 5 and a result of 3 - |5 - 3| = 1, on the way back down.
    const float r = repeat(t, length * 2.f);
    return length - std::fabs(r - length);
}

// --- springs ---

// Critically damped spring (omega = 2 / smoothTime) with the usual rational
// approximation of exp(-omega dt). Lands exactly on target instead of passing it.
float smoothDamp(float cur, float target, float& velocity, float smoothTime, float dt) {
    if (!(dt > 0)) return cur;
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(smoothTime, 1e-4f);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = cur - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // The product is positive only when out lies beyond target as seen from cur: from 0 to 10, an
    // out of 10.5 gives 10 * 0.5. Velocity is cleared as well, or the next call would carry the
    // motion past the target.
    if ((target - cur) * (out - target) > 0.f) {
        out = target;
        velocity = 0.f;
    }
    return out;
}

// Same integration as the scalar overload, but overshoot is judged once for the whole vector, so
// the three axes snap to target together.
Vec3 smoothDamp(Vec3 cur, Vec3 target, Vec3& velocity, float smoothTime, float dt) {
    if (!(dt > 0)) return cur;
    smoothTime = std::max(smoothTime, 1e-4f);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec3 change = cur - target;
    const Vec3 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * decay;
    Vec3 out = target + (change + temp) * decay;
    // Passed the target when the step reversed direction relative to the start.
    if (Vec3::dot(target - cur, out - target) > 0.f) {
        out = target;
        velocity = Vec3::zero();
    }
    return out;
}

// --- comparison ---

bool approximately(float a, float b) {
    // The tolerance is relative for large values and has a floor of about 9.5e-7, which takes over
    // when both magnitudes are below roughly 0.95.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), FLT_EPSILON * 8.f);
}

float sign(float v) { return v >= 0.f ? 1.f : -1.f; }

}  // namespace plat::M
