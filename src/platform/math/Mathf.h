#pragma once
#include "platform/math/Quat.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace plat::M {

constexpr float Rad2Deg = 57.29578f;
constexpr float Deg2Rad = 0.017453292f;
constexpr float PI = 3.14159265f;

float clamp(float v, float lo, float hi);
int clamp(int v, int lo, int hi);
float clamp01(float v);
// a + (b - a) * t with t clamped to [0, 1].
float lerp(float a, float b, float t);
Vec3 lerp(Vec3 a, Vec3 b, float t);
Vec2 lerp(Vec2 a, Vec2 b, float t);
float lerpUnclamped(float a, float b, float t);
float inverseLerp(float a, float b, float v);
// Along the shorter arc, degrees; the result is a + signed step, not wrapped.
float lerpAngle(float a, float b, float t);
// Difference b - a wrapped into (-180, 180].
float deltaAngle(float a, float b);
// A reading a in [0, 360) becomes a - 360 when a > 180.
float signedAngle(float reading);
// Wraps any angle into [0, 360).
float wrapAngle(float degrees);
// Never overshoot; a negative maxStep does not move.
float moveTowards(float cur, float target, float maxStep);
Vec3 moveTowards(Vec3 cur, Vec3 target, float maxStep);
float moveTowardsAngle(float cur, float target, float maxStep);
Quat rotateTowards(Quat from, Quat to, float maxDegrees);
// Clamp t to [0, 1]; both take the shorter hemisphere (b is negated when dot < 0).
Quat slerp(Quat a, Quat b, float t);
Quat nlerp(Quat a, Quat b, float t);
// Rises from 0 to length and falls back to 0 every 2 * length.
float pingPong(float t, float length);
float repeat(float t, float length);
float smoothStep(float from, float to, float t);
// Critically damped spring towards target; velocity is carried between calls.
float smoothDamp(float cur, float target, float& velocity, float smoothTime, float dt);
Vec3 smoothDamp(Vec3 cur, Vec3 target, Vec3& velocity, float smoothTime, float dt);
bool approximately(float a, float b);
float sign(float v);  // 1 for v >= 0, else -1

}  // namespace plat::M
