/*
 * Pins down the numeric helpers in plat::M with tables of worked inputs and results, from clamped
 * interpolation and angle wrapping to stepping, rotation blending, periodic functions and springs.
 * The tests are independent of one another and keep no state between them. Stepping and spring
 * helpers are also run in loops that feed each result back in, since overshoot and drift show up
 * only over many calls.
 */
#include "platform/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>

namespace M = plat::M;
using plat::Quat;
using plat::Vec2;
using plat::Vec3;

namespace {

// Negating all four components leaves the rotation the same but flips the sign of its dot product
// with others, which is what the shorter-way checks need.
Quat neg(Quat q) { return {-q.x, -q.y, -q.z, -q.w}; }

}  // namespace

// --- clamping and interpolation ---

TEST(MathfTest, LerpClampsT) {
    struct Case {
        float a, b, t, want;
    };
    // With t = 1.5 the clamped form stops at 10, while lerpUnclamped below runs on to 15.
    const Case cases[] = {{0, 10, 0.25f, 2.5f}, {0, 10, 1.5f, 10}, {0, 10, -1, 0}, {4, 2, 0.5f, 3}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(M::lerp(c.a, c.b, c.t), c.want) << c.t;
    EXPECT_FLOAT_EQ(M::lerpUnclamped(0, 10, 1.5f), 15);
    EXPECT_TRUE(M::lerp(Vec3{0, 0, 0}, Vec3{2, 4, -6}, 2.f) == (Vec3{2, 4, -6}));
    EXPECT_TRUE(M::lerp(Vec3{0, 0, 0}, Vec3{2, 4, -6}, 0.5f) == (Vec3{1, 2, -3}));
    EXPECT_TRUE(M::lerp(Vec2{1, 1}, Vec2{3, 5}, -2.f) == (Vec2{1, 1}));
    EXPECT_FLOAT_EQ(M::inverseLerp(10, 20, 15), 0.5f);
    EXPECT_FLOAT_EQ(M::inverseLerp(10, 20, 30), 1);
    EXPECT_FLOAT_EQ(M::inverseLerp(5, 5, 5), 0);  // empty range, no division by zero
}

TEST(MathfTest, ClampAndSmoothStep) {
    EXPECT_EQ(M::clamp(7, 0, 5), 5);
    EXPECT_EQ(M::clamp(-2, 0, 5), 0);
    EXPECT_FLOAT_EQ(M::clamp(0.5f, 0.f, 1.f), 0.5f);
    EXPECT_FLOAT_EQ(M::clamp01(1.1f), 1.f);
    EXPECT_FLOAT_EQ(M::smoothStep(0, 10, 0.5f), 5);
    EXPECT_FLOAT_EQ(M::smoothStep(0, 10, 0.25f), 1.5625f);  // 3t^2 - 2t^3 = 0.15625
    EXPECT_FLOAT_EQ(M::smoothStep(0, 10, 2.f), 10);
}

// --- angles ---

TEST(MathfTest, AngleWrapping) {
    struct Case {
        float in, want;
    };
    // Floats just under 360 are about 3e-5 apart, so 360 - 1e-6 rounds to 360 itself and has to
    // come out as 0. The tolerance is about one such step.
    for (auto c : {Case{-10, 350}, Case{360, 0}, Case{720.5f, 0.5f}, Case{-360, 0}, Case{-0.0001f, 359.9999f},
                   Case{-1e-6f, 0}, Case{123, 123}})
        EXPECT_NEAR(M::wrapAngle(c.in), c.want, 3e-5f) << c.in;
    EXPECT_LT(M::wrapAngle(-1e-6f), 360.f);
    // Negative zero compares equal to zero, so only the sign bit can tell them apart.
    EXPECT_FALSE(std::signbit(M::wrapAngle(-0.0f)));

    // The range leaves out -180 and includes 180: 180 stays as it is, while 180.5 becomes -179.5.
    for (auto c : {Case{350, -10}, Case{180, 180}, Case{180.5f, -179.5f}, Case{0, 0}, Case{90, 90}})
        EXPECT_FLOAT_EQ(M::signedAngle(c.in), c.want) << c.in;
    EXPECT_NEAR(M::signedAngle(359.9999f), -0.0001f, 2e-5f);
}

TEST(MathfTest, DeltaAngleIsWrappedIntoMinus180To180) {
    struct Case {
        float a, b, want;
    };
    // A half turn reads +180 in both directions: 180 to 0 is -180 before wrapping. Whole turns
    // drop out, so -720 to 45 is just 45.
    const Case cases[] = {{350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {180, 0, 180},
                          {0, 540, 180}, {0, -190, 170}, {30, 30, 0},   {-720, 45, 45}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(M::deltaAngle(c.a, c.b), c.want) << c.a << " -> " << c.b;
}

TEST(MathfTest, LerpAngleGoesTheShortWay) {
    struct Case {
        float a, b, t, want;
    };
    // The result is the start plus part of the wrapped difference and is not wrapped again: 350 to
    // 10 is +20, so halfway is 360 and the clamped end is 370, not 10.
    const Case cases[] = {{350, 10, 0.5f, 360}, {10, 350, 0.5f, 0}, {0, 270, 0.5f, -45}, {350, 10, 2, 370}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(M::lerpAngle(c.a, c.b, c.t), c.want) << c.a << " " << c.b;
}

// --- stepping ---

TEST(MathfTest, MoveTowardsNeverOvershoots) {
    struct Case {
        float cur, target, step, want;
    };
    // A step larger than the gap lands on the target, as 9 to 10 by 3 does. A negative step stays
    // put instead of backing away.
    const Case cases[] = {{0, 10, 3, 3}, {9, 10, 3, 10}, {10, 0, 3, 7}, {0, 10, -1, 0}, {5, 5, 1, 5}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(M::moveTowards(c.cur, c.target, c.step), c.want);

    float v = 0;
    const float expect[] = {0.3f, 0.6f, 0.9f, 1, 1};
    for (float want : expect) {
        v = M::moveTowards(v, 1, 0.3f);
        EXPECT_NEAR(v, want, 1e-6f);
        EXPECT_LE(v, 1.f);
    }

    // The distance is 5, so a step of 1 covers a fifth of (3, 4, 0).
    EXPECT_TRUE(M::moveTowards(Vec3{0, 0, 0}, Vec3{3, 4, 0}, 1) == (Vec3{0.6f, 0.8f, 0}));
    EXPECT_TRUE(M::moveTowards(Vec3{0, 0, 0}, Vec3{3, 4, 0}, 10) == (Vec3{3, 4, 0}));
    // With no distance left there is no direction to divide out; the point must stay where it is.
    EXPECT_TRUE(M::moveTowards(Vec3{1, 1, 1}, Vec3{1, 1, 1}, 1) == (Vec3{1, 1, 1}));

    struct AngleCase {
        float cur, target, step, want;
    };
    // From 350 to 10 the gap is 20, so a step of 5 gives 355 and a step of 30 returns the target
    // itself, 10 rather than 370.
    for (auto c : {AngleCase{350, 10, 5, 355}, AngleCase{350, 10, 30, 10}, AngleCase{10, 350, 5, 5}})
        EXPECT_FLOAT_EQ(M::moveTowardsAngle(c.cur, c.target, c.step), c.want);
}

TEST(MathfTest, RotateTowardsStepsByDegreesAndStops) {
    const Quat target = Quat::euler(0, 90, 0);
    EXPECT_TRUE(M::rotateTowards(Quat::identity(), target, 30) == Quat::euler(0, 30, 0));
    // The other sign of the same rotation still turns the short way.
    EXPECT_TRUE(M::rotateTowards(Quat::identity(), neg(target), 30) == Quat::euler(0, 30, 0));
    Quat q = Quat::identity();
    // Goes to 40, then 80, and the last call has only 10 degrees left to turn.
    for (int i = 0; i < 3; ++i) q = M::rotateTowards(q, target, 40);
    EXPECT_TRUE(q == target);
    // Quaternion equality lets about 0.1 degrees through, so this is the tighter check.
    EXPECT_NEAR(Quat::angle(q, target), 0.f, 1e-3f);
    EXPECT_TRUE(M::rotateTowards(Quat::identity(), target, -5) == Quat::identity());
}

TEST(MathfTest, SlerpAndNlerpTakeTheShorterHemisphere) {
    const Quat a = Quat::identity();
    const Quat b = Quat::euler(0, 90, 0);
    EXPECT_TRUE(M::slerp(a, b, 0.5f) == Quat::euler(0, 45, 0));
    // The dot product of a and neg(b) is negative. Without flipping one sign the blend would go
    // 270 degrees the other way and be at -135 halfway.
    EXPECT_TRUE(M::slerp(a, neg(b), 0.5f) == Quat::euler(0, 45, 0));
    // Constant angular rate: a quarter of the way is 22.5 degrees (nlerp would give 21.6).
    EXPECT_NEAR(M::slerp(a, b, 0.25f).eulerAngles().y, 22.5f, 1e-3f);
    EXPECT_TRUE(M::slerp(a, b, 2.f) == b);
    EXPECT_TRUE(M::slerp(a, b, -1.f) == a);

    EXPECT_TRUE(M::nlerp(a, b, 0.5f) == Quat::euler(0, 45, 0));
    EXPECT_TRUE(M::nlerp(a, neg(b), 0.5f) == Quat::euler(0, 45, 0));
    // (0.75 a + 0.25 b) normalised: yaw = 2 atan(0.17678 / 0.92678) = 21.598 degrees.
    EXPECT_NEAR(M::nlerp(a, b, 0.25f).eulerAngles().y, 21.598f, 1e-3f);
    EXPECT_NEAR(M::nlerp(a, neg(b), 0.25f).eulerAngles().y, 21.598f, 1e-3f);
    EXPECT_TRUE(M::nlerp(a, b, 5.f) == b);
    const Quat mid = M::nlerp(a, b, 0.3f);
    // A weighted sum of two different unit quaternions is shorter than 1, so this fails if the
    // blend is not normalised.
    EXPECT_NEAR(Quat::dot(mid, mid), 1.f, 1e-6f);
}

// --- periodic ---

TEST(MathfTest, PingPongAndRepeat) {
    struct Case {
        float t, length, want;
    };
    // The value runs up and back with a period of twice the length: for length 2, 3.25 is on the
    // way down at 4 - 3.25 = 0.75.
    const Case pp[] = {{2.5f, 1, 0.5f}, {0, 1, 0},         {1, 1, 1},       {1.5f, 1, 0.5f},
                       {2, 1, 0},       {3.25f, 2, 0.75f}, {-0.5f, 1, 0.5f}};
    for (const auto& c : pp) EXPECT_NEAR(M::pingPong(c.t, c.length), c.want, 1e-6f) << c.t;
    // Negative input wraps upwards, -0.5 to 1.5 for length 2, and a length of 0 gives 0.
    const Case rep[] = {{5.5f, 2, 1.5f}, {-0.5f, 2, 1.5f}, {4, 2, 0}, {1, 0, 0}};
    for (const auto& c : rep) EXPECT_NEAR(M::repeat(c.t, c.length), c.want, 1e-6f) << c.t;
}

// --- springs ---

TEST(MathfTest, SmoothDampFollowsACriticallyDampedSpring) {
    // x(t) = target + (x0 - target + (v0 + w (x0 - target)) t) e^(-w t), w = 2 / smoothTime:
    // from 0 to 10 with smoothTime 1, after 0.1 s: 10 - 12 e^-0.2 = 0.1752.
    float v = 0;
    EXPECT_NEAR(M::smoothDamp(0, 10, v, 1, 0.1f), 0.1752f, 0.005f);
    EXPECT_GT(v, 0.f);

    float x = 0;
    v = 0;
    float prev = x;
    for (int i = 0; i < 300; ++i) {
        // x and v both carry over to the next call; v holds the speed that smoothDamp updates. The
        // 300 steps make 6 s, twenty smooth times.
        x = M::smoothDamp(x, 10, v, 0.3f, 0.02f);
        EXPECT_GE(x, prev);
        EXPECT_LE(x, 10.f);
        prev = x;
    }
    EXPECT_NEAR(x, 10.f, 1e-3f);

    // No time passed: nothing moves.
    v = 3;
    EXPECT_FLOAT_EQ(M::smoothDamp(4, 10, v, 0.3f, 0), 4);
    EXPECT_FLOAT_EQ(v, 3);

    Vec3 p{0, 0, 0}, vel{0, 0, 0};
    const Vec3 goal{3, 0, 4};
    for (int i = 0; i < 300; ++i) {
        p = M::smoothDamp(p, goal, vel, 0.3f, 0.02f);
        // The goal is 5 from the origin, so progress along its direction may not exceed 5.
        EXPECT_LE(Vec3::dot(p, goal.normalized()), 5.f + 1e-5f);
    }
    EXPECT_NEAR(Vec3::distance(p, goal), 0.f, 1e-3f);
}

// --- comparison ---

TEST(MathfTest, ApproximatelyAndSign) {
    EXPECT_TRUE(M::approximately(1, 1 + 1e-7f));
    EXPECT_FALSE(M::approximately(1, 1.001f));
    EXPECT_TRUE(M::approximately(0, 1e-7f));
    // Neighbouring floats near 1000 are about 6e-5 apart, so these two differ by only a couple of
    // steps.
    EXPECT_TRUE(M::approximately(1000, 1000.0001f));
    // Zero counts as positive; code that multiplies by the sign does not lose its value there.
    EXPECT_EQ(M::sign(0), 1);
    EXPECT_EQ(M::sign(-0.5f), -1);
    EXPECT_EQ(M::sign(3), 1);
}
