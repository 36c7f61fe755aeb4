/*
 * Fixes the rotation conventions of Quat and checks its constructors and readings against them.
 * Angles are in degrees, given as pitch, yaw and roll about x, y and z; roll acts first, then
 * pitch, then yaw, and a product applies its right factor first. Quaternion equality ignores the
 * overall sign and passes rotations about 0.1 degrees apart, so tests that need more compare
 * vectors, angles or components.
 */
#include "platform/math/Quat.h"

#include <gtest/gtest.h>

#include <cmath>

using plat::Quat;
using plat::Vec3;

namespace {

// Gives the same rotation with the sign of all four components flipped, so equality and angles
// have to come out unchanged.
Quat neg(Quat q) { return {-q.x, -q.y, -q.z, -q.w}; }

// Compares component by component to 1e-5; the label tells which table row failed, since rows
// share one call.
void expectVec(Vec3 got, Vec3 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-5f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-5f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-5f) << what;
}

}  // namespace

// --- construction and rotating vectors ---

TEST(QuatTest, EulerRotatesAxesByTheEngineConventions) {
    struct Case {
        Vec3 pyr;
        Vec3 in;
        Vec3 out;
        const char* what;
    };
    // To trace the pitch-before-yaw row: pitch 30 turns +z into (0, -0.5, 0.866), then yaw 90
    // carries the z part over to x, giving (0.866, -0.5, 0).
    const Case cases[] = {
        {{0, 90, 0}, Vec3::forward(), Vec3::right(), "positive yaw turns +z to +x"},
        {{0, -90, 0}, Vec3::forward(), Vec3::left(), "negative yaw"},
        {{0, 180, 0}, Vec3::forward(), Vec3::back(), "half turn"},
        {{0, 90, 0}, Vec3::right(), Vec3::back(), "yaw carries +x to -z"},
        {{90, 0, 0}, Vec3::forward(), Vec3::down(), "positive pitch tilts +z down"},
        {{30, 0, 0}, Vec3::forward(), {0, -0.5f, 0.8660254f}, "pitch 30"},
        {{0, 0, 90}, Vec3::right(), Vec3::up(), "roll 90 carries +x to +y"},
        // Order: pitch then yaw on +z; the other order would leave (1, 0, 0).
        {{30, 90, 0}, Vec3::forward(), {0.8660254f, -0.5f, 0}, "pitch before yaw"},
        // Order: roll then yaw on +y; the other order would give (-1, 0, 0).
        {{0, 90, 90}, Vec3::up(), Vec3::forward(), "roll before yaw"},
        {{0, 450, 0}, Vec3::forward(), Vec3::right(), "angles past 360"},
    };
    for (const auto& c : cases) expectVec(Quat::euler(c.pyr) * c.in, c.out, c.what);
}

TEST(QuatTest, EulerComposesYawPitchRollInThatOrder) {
    const Vec3 cases[] = {{30, 40, 50}, {-70, 200, 10}, {89, -45, 135}, {120, 300, 250}, {0, 0, 0}};
    for (Vec3 c : cases) {
        const Quat composed = Quat::euler(0, c.y, 0) * Quat::euler(c.x, 0, 0) * Quat::euler(0, 0, c.z);
        EXPECT_TRUE(Quat::euler(c) == composed) << c.x << " " << c.y << " " << c.z;
        // And the product applies its right factor first to a vector.
        expectVec(
            composed * Vec3{0.3f, -0.2f, 0.9f},
            Quat::euler(0, c.y, 0) * (Quat::euler(c.x, 0, 0) * (Quat::euler(0, 0, c.z) * Vec3{0.3f, -0.2f, 0.9f})),
            "product order");
    }
}

TEST(QuatTest, AngleAxisNormalisesItsAxis) {
    // The axis has length 2; used as it is, it would give a quaternion that is not of unit length.
    EXPECT_TRUE(Quat::angleAxis(90, {0, 2, 0}) == Quat::euler(0, 90, 0));
    EXPECT_TRUE(Quat::angleAxis(-30, Vec3::right()) == Quat::euler(-30, 0, 0));
    // A zero axis names no direction, so the angle is dropped and the result is no rotation.
    EXPECT_TRUE(Quat::angleAxis(45, Vec3::zero()) == Quat::identity());
}

TEST(QuatTest, InverseUndoesTheRotation) {
    const Quat q = Quat::euler(25, 130, -40);
    expectVec(q.inverse() * (q * Vec3{1, 2, 3}), {1, 2, 3}, "inverse");
    EXPECT_TRUE(q * q.inverse() == Quat::identity());
    // Inverse of a non-unit quaternion is still a unit rotation.
    const Quat scaled{q.x * 3, q.y * 3, q.z * 3, q.w * 3};
    EXPECT_TRUE(scaled.inverse() == q.inverse());
    // Flipping the vector part of a quaternion of length 3 keeps length 3, and the algebraic
    // inverse has length 1/3. Only a normalised result passes.
    EXPECT_NEAR(std::sqrt(Quat::dot(scaled.inverse(), scaled.inverse())), 1.f, 1e-6f);
}

// --- equality and angle ---

TEST(QuatTest, EqualityUsesAbsoluteDotAbove0999999) {
    const Quat q = Quat::euler(10, 20, 30);
    // The dot product of q with its negation is -1, so equality has to take the absolute value.
    EXPECT_TRUE(q == neg(q));
    // 0.1 degrees apart: dot = cos(0.05 deg) = 0.99999962.
    EXPECT_TRUE(Quat::euler(0, 0.1f, 0) == Quat::identity());
    // 0.2 degrees apart: dot = cos(0.1 deg) = 0.99999848.
    EXPECT_FALSE(Quat::euler(0, 0.2f, 0) == Quat::identity());
}

TEST(QuatTest, AngleBetweenRotations) {
    struct Case {
        Quat a, b;
        float deg;
    };
    // A quaternion holds half the angle: for 0.01 degrees the dot is the cosine of 0.005 degrees,
    // about 1 - 4e-9, which rounds to 1 in float.
    const Case cases[] = {
        {Quat::identity(), Quat::euler(0, 90, 0), 90},
        {Quat::identity(), Quat::euler(0, 270, 0), 90},  // shorter way round
        {Quat::euler(0, 10, 0), neg(Quat::euler(0, 40, 0)), 30},
        {Quat::identity(), Quat::euler(0, 0.01f, 0), 0.01f},  // a float acos of the dot reads 0 here
        {Quat::euler(30, 0, 0), Quat::euler(30, 0, 0), 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(Quat::angle(c.a, c.b), c.deg, 1e-4f) << c.deg;
}

// --- readings ---

TEST(QuatTest, EulerAnglesReadCanonicalValuesInZeroTo360) {
    struct Case {
        Vec3 in;
        Vec3 reading;
        float tol;
    };
    // Different triples can name the same orientation, so the reading may differ from the input:
    // pitch 100 reads as 80 with yaw and roll at 180. At pitch 90 with yaw 30 and roll 20, only
    // the difference counts, so yaw reads 10 and roll 0.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, 1e-5f},
        {{-10, 0, 0}, {350, 0, 0}, 1e-4f},
        {{45, 30, 20}, {45, 30, 20}, 1e-4f},
        {{0, -0.0001f, 0}, {0, 359.9999f, 0}, 3e-5f},
        {{270, 0, 0}, {270, 0, 0}, 1e-4f},
        {{359.9f, 359.9f, 359.9f}, {359.9f, 359.9f, 359.9f}, 1e-3f},
        {{0, 765, 0}, {0, 45, 0}, 1e-4f},
        {{89.99f, 10, 20}, {89.99f, 10, 20}, 0.01f},  // near the lock: yaw/roll carry float noise
        // Pitch beyond 90 folds to pitch 180 - p with yaw and roll turned half round.
        {{180, 0, 0}, {0, 180, 180}, 1e-4f},
        {{100, 0, 0}, {80, 180, 180}, 1e-4f},
        // Gimbal lock: all of the turn goes into yaw (y - r at +90, y + r at -90).
        {{90, 30, 0}, {90, 30, 0}, 1e-3f},
        {{90, 30, 20}, {90, 10, 0}, 1e-3f},
        {{-90, 30, 20}, {270, 50, 0}, 1e-3f},
    };
    for (const auto& c : cases) {
        const Vec3 r = Quat::euler(c.in).eulerAngles();
        EXPECT_NEAR(r.x, c.reading.x, c.tol) << c.in.x << " " << c.in.y << " " << c.in.z;
        EXPECT_NEAR(r.y, c.reading.y, c.tol) << c.in.x << " " << c.in.y << " " << c.in.z;
        EXPECT_NEAR(r.z, c.reading.z, c.tol) << c.in.x << " " << c.in.y << " " << c.in.z;
    }
}

TEST(QuatTest, ReadingJustBelowZeroNeverReads360) {
    // 360 - 1e-6 rounds to 360.0f in float; that reading must become 0.
    for (float tiny : {-1e-6f, -1e-7f, -0.0f}) {
        const Vec3 r = Quat::euler(tiny, tiny, tiny).eulerAngles();
        for (float v : {r.x, r.y, r.z}) {
            EXPECT_GE(v, 0.f);
            EXPECT_LT(v, 360.f);
            // Negative zero passes both range checks above, so the sign bit is tested separately.
            EXPECT_FALSE(std::signbit(v)) << "reading -0";
        }
    }
    EXPECT_LT(Quat::euler(0, -0.0001f, 0).eulerAngles().y, 360.f);
}

TEST(QuatTest, EulerRoundTripsOverATableOfAngles) {
    // All 512 triples are tried, with values at the lock, just beside it and just below zero.
    const float angles[] = {0, 45, 89.999f, 90, 180, 270, 359.9f, -0.0001f};
    for (float p : angles)
        for (float y : angles)
            for (float r : angles) {
                const Quat q = Quat::euler(p, y, r);
                const Vec3 e = q.eulerAngles();
                for (float v : {e.x, e.y, e.z}) {
                    EXPECT_GE(v, 0.f);
                    EXPECT_LT(v, 360.f);
                }
                // Canonical pitch runs from -90 to 90; shifted into 0 to 360, that is 0 to 90 or
                // 270 to 360.
                EXPECT_TRUE(e.x <= 90.f || e.x >= 270.f) << "pitch not canonical: " << e.x;
                // Compares rotations rather than angles, because a pitch such as 180 reads back as
                // another triple.
                EXPECT_TRUE(Quat::euler(e) == q) << p << " " << y << " " << r;
            }
}

// --- look and from-to ---

TEST(QuatTest, LookRotationPointsZAlongForward) {
    struct Case {
        Vec3 forward, up;
        Quat want;
        const char* what;
    };
    // In the roll row, the up hint points along +x; roll +90 carries +x to +y, so it takes -90 to
    // bring +y onto +x. When forward and up are parallel their cross product is zero and gives no
    // side axis, which is why those rows need a rule of their own.
    const Case cases[] = {
        {Vec3::forward(), Vec3::up(), Quat::identity(), "identity"},
        {Vec3::right(), Vec3::up(), Quat::euler(0, 90, 0), "yaw 90"},
        {{1, 0, 1}, Vec3::up(), Quat::euler(0, 45, 0), "yaw 45, unnormalised forward"},
        {{0, -1, 1}, Vec3::up(), Quat::euler(45, 0, 0), "pitch 45 down"},
        {{0.5f, -0.70710678f, 0.5f}, Vec3::up(), Quat::euler(45, 45, 0), "pitch and yaw"},
        {Vec3::forward(), Vec3::right(), Quat::euler(0, 0, -90), "up hint sets roll"},
        {Vec3::zero(), Vec3::up(), Quat::identity(), "zero forward"},
        // Forward along up: least turn from +z.
        {Vec3::down(), Vec3::up(), Quat::euler(90, 0, 0), "straight down"},
        {{0, 3, 0}, Vec3::up(), Quat::euler(-90, 0, 0), "straight up"},
        {Vec3::forward(), Vec3::forward(), Quat::identity(), "forward along up hint"},
    };
    for (const auto& c : cases) {
        const Quat q = Quat::lookRotation(c.forward, c.up);
        EXPECT_TRUE(q == c.want) << c.what;
        // Inputs here include unnormalised and zero vectors; the result must have unit length for
        // them too.
        EXPECT_NEAR(Quat::dot(q, q), 1.f, 1e-5f) << c.what;
    }
}

TEST(QuatTest, FromToRotationTakesTheShortestTurn) {
    struct Case {
        Vec3 a, b;
    };
    // Three pairs are exact opposites. Their cross product is zero and many axes give a valid half
    // turn, so the loop checks where a lands and how far it turned, not which quaternion came
    // back.
    const Case cases[] = {
        {Vec3::forward(), Vec3::right()}, {Vec3::forward(), Vec3::back()}, {Vec3::up(), Vec3::down()},
        {Vec3::right(), Vec3::left()},    {{1, 2, 3}, {-2, 0.5f, 1}},      {Vec3::up(), Vec3::up()},
    };
    for (const auto& c : cases) {
        const Quat q = Quat::fromToRotation(c.a, c.b);
        expectVec(q * c.a.normalized(), c.b.normalized(), "maps a onto b");
        // Other rotations also take a onto b but turn further; a turn equal to the angle between
        // the vectors rules those out.
        EXPECT_NEAR(Quat::angle(Quat::identity(), q), Vec3::angle(c.a, c.b), 1e-3f);
    }
    EXPECT_TRUE(Quat::fromToRotation(Vec3::forward(), Vec3::right()) == Quat::euler(0, 90, 0));
    EXPECT_TRUE(Quat::fromToRotation(Vec3::zero(), Vec3::right()) == Quat::identity());
}
