/*
 * Bends a two-bone arm towards a point and turns a head towards one. solveTwoBone places the elbow
 * by the law of cosines, then turns the upper and the lower joint to match. Both functions write
 * only rotations, and both leave the pose alone when the weight is 0 or the target is too close to
 * give a direction.
 */
#include "platform/anim/AnimationIK.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/Transform.h"

namespace plat {

void IKArm::describe(Schema<IKArm>& s) {
    s.field("upper", &IKArm::upper).field("lower", &IKArm::lower).field("hand", &IKArm::hand);
}

void solveTwoBone(Transform& upper, Transform& lower, Transform& hand, Vec3 target, float weight) {
    if (weight <= 0) return;
    Vec3 s = upper.position(), e = lower.position(), h = hand.position();
    target = M::lerp(h, target, weight);
    float a = (e - s).length(), b = (h - e).length();
    Vec3 toTarget = target - s;
    float reach = toTarget.length();
    if (a < 1e-5f || b < 1e-5f || reach < 1e-5f) return;
    Vec3 dir = toTarget / reach;
    // Keeps the triangle solvable: with both bones 1 long, a target 3 away gives d = 1.9999, an
    // almost straight arm.
    float d = std::clamp(reach, std::fabs(a - b) + 1e-4f, a + b - 1e-4f);
    // The elbow stays on its side of the shoulder-to-target line.
    Vec3 side = (e - s) - dir * Vec3::dot(e - s, dir);
    if (side.sqrLength() < 1e-10f) side = (h - s) - dir * Vec3::dot(h - s, dir);
    // A straight arm on the target line has no side, so a perpendicular is made up; near vertical,
    // crossing with up would almost vanish.
    if (side.sqrLength() < 1e-10f) side = Vec3::cross(dir, std::fabs(dir.y) < 0.9f ? Vec3::up() : Vec3::right());
    side = side.normalized();
    // Two bones of length 1 with d = 1 give 0.5, a shoulder angle of 60 degrees.
    float cosA = std::clamp((a * a + d * d - b * b) / (2 * a * d), -1.f, 1.f);
    float sinA = std::sqrt(std::max(0.f, 1 - cosA * cosA));
    Vec3 elbow = s + (dir * cosA + side * sinA) * a;
    upper.setRotation(Quat::fromToRotation(e - s, elbow - s) * upper.rotation());
    // Read again because turning `upper` has moved the elbow and the hand.
    Vec3 e2 = lower.position(), h2 = hand.position();
    lower.setRotation(Quat::fromToRotation(h2 - e2, s + dir * d - e2) * lower.rotation());
}

void lookAt(Transform& head, Vec3 point, float weight) {
    if (weight <= 0) return;
    Vec3 to = point - head.position();
    if (to.sqrLength() < 1e-10f) return;
    head.setRotation(M::slerp(head.rotation(), Quat::lookRotation(to), weight));
}

}  // namespace plat
