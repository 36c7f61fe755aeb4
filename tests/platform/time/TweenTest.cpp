/*
 * Checks tweens, which carry a value from start to end over a duration with one update per frame.
 * Tests gather the values from onUpdate, or read the transform for tweenScale, and compare them
 * with results worked by hand at 64 frames a second. A tween stops when its owner object is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/testing/Harness.h"
#include "platform/time/Time.h"
#include "platform/time/Tween.h"
#include "platform/world/ScaleTween.h"

using namespace plat;
using plat::testing::Harness;

TEST(TweenTest, ExponentialOutPassesHandComputedValuesAndEndsExactly) {
    Harness h;
    auto& o = h.object("Bar");
    std::vector<float> seen;
    tweenValue(o, 0.f, 1.f).onUpdate([&](float v) { seen.push_back(v); });
    h.frames(64);
    // The default duration is 1 s, and starting a tween reports nothing by itself, so seen[i]
    // belongs to frame i + 1.
    ASSERT_EQ(seen.size(), 64u);
    // t = 32/64 = 0.5: 1 - 2^-5 = 0.96875
    EXPECT_FLOAT_EQ(seen[31], 0.96875f);
    // 1 - 2^-10 would be 0.999023; the last update is exactly `to`.
    EXPECT_EQ(seen.back(), 1.0f);
}

TEST(TweenTest, LinearHalfwayAndSideBySideInStartOrder) {
    Harness h;
    auto& o = h.object("Bar");
    std::vector<std::pair<int, float>> seen;
    tweenValue(o, 0.f, 0.5f, 0.5f).ease(Ease::Linear).onUpdate([&](float v) { seen.push_back({1, v}); });
    tweenValue(o, 1.f, 0.f, 0.5f).ease(Ease::Linear).onUpdate([&](float v) { seen.push_back({2, v}); });
    h.frames(16);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, 1);
    EXPECT_EQ(seen[1].first, 2);
    // Two entries per frame put the first tween's value for frame 16 at index 30; 16 of 32 frames
    // is half of the way to 0.5, so 0.25.
    EXPECT_FLOAT_EQ(seen[30].second, 0.5f * 16 / 32);
    h.frames(16);
    EXPECT_EQ(seen[seen.size() - 2], (std::pair<int, float>{1, 0.5f}));
    EXPECT_EQ(seen.back(), (std::pair<int, float>{2, 0.f}));
}

TEST(TweenTest, TimeScaleZeroFreezesAndADestroyedOwnerCancels) {
    Harness h;
    auto& o = h.object("Bar");
    int updates = 0;
    tweenValue(o, 0.f, 1.f).onUpdate([&](float) { ++updates; });
    Time::setScale(0);
    h.frames(100);
    // A frozen tween makes no updates at all, rather than repeating its last value.
    EXPECT_EQ(updates, 0);
    Time::setScale(1);
    h.frames(10);
    EXPECT_EQ(updates, 10);
    destroy(o);
    h.frames(100);
    EXPECT_EQ(updates, 10);
    EXPECT_EQ(h.world().runningTweens(), 0);
}

TEST(TweenTest, ScaleTweenStartsFromTheCurrentScaleAndLandsOnTheTarget) {
    Harness h;
    auto& o = h.object("Box");
    o.transform().setLocalScale({2, 2, 2});
    // 0.25 s is 16 frames, so after the first one t = 1/16. With y going from 2 to 3, the value is
    // 2 + k, about 2.35.
    tweenScale(o.transform(), {1, 3, 1}, 0.25f);
    h.frames(1);
    Vec3 s = o.transform().localScale();
    // k = 1 - 2^(-10/16)
    float k = 1.f - std::exp2(-10.f / 16);
    EXPECT_NEAR(s.y, 2.f + k, 1e-6);
    h.frames(15);
    EXPECT_EQ(o.transform().localScale(), (Vec3{1, 3, 1}));
}
