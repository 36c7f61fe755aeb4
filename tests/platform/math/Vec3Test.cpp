/*
 * Pins the tolerances and axis conventions of Vec3: when two vectors count as equal, when one is
 * too short to normalise, which way the cross product points and how small an angle still reads
 * correctly.
 */
#include "platform/math/Vec3.h"

#include <gtest/gtest.h>

using plat::Vec3;

TEST(Vec3Test, NormalizedAndTinyVectors) {
    EXPECT_TRUE((Vec3{3, 4, 0}.normalized() == Vec3{0.6f, 0.8f, 0}));
    // A length of 1e-6 is too short to give a direction, so the result is zero and not (1, 0, 0).
    EXPECT_TRUE((Vec3{1e-6f, 0, 0}.normalized() == Vec3::zero()));
    EXPECT_TRUE(Vec3::zero().normalized() == Vec3::zero());
}

TEST(Vec3Test, EqualityIsWithin0_00001) {
    EXPECT_TRUE((Vec3{1, 2, 3} == Vec3{1.000009f, 2, 3}));
    EXPECT_FALSE((Vec3{1, 2, 3} == Vec3{1.000011f, 2, 3}));
}

TEST(Vec3Test, CrossFollowsTheLeftHandedAxes) {
    // up x forward = right with y up, z forward, x right.
    EXPECT_TRUE(Vec3::cross(Vec3::up(), Vec3::forward()) == Vec3::right());
    EXPECT_TRUE(Vec3::cross(Vec3::forward(), Vec3::right()) == Vec3::up());
}

TEST(Vec3Test, AngleInDegrees) {
    struct Case {
        Vec3 a, b;
        float deg;
        float tol;
    };
    // A zero vector has no direction; its angle reads exactly 0 instead of NaN.
    const Case cases[] = {
        {Vec3::forward(), Vec3::right(), 90, 1e-5f},
        {Vec3::forward(), Vec3::back(), 180, 1e-5f},
        {Vec3::forward(), {1, 0, 1}, 45, 1e-5f},
        {Vec3::forward(), {0, 0, 5}, 0, 1e-5f},
        {Vec3::forward(), {0.0001f, 0, 1}, 0.0057296f, 1e-6f},  // atan(1e-4) in degrees
        {Vec3::zero(), Vec3::right(), 0, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(Vec3::angle(c.a, c.b), c.deg, c.tol) << c.deg;
}
