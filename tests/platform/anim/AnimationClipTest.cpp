/*
 * Checks that a clip read from JSON interpolates between its keys and poses a tree of transforms.
 * fromJson gives either a clip or an error text that holds the JSON path of the bad value. valueAt
 * samples a single track, while apply samples the tracks of a clip, finds each target by its path
 * below the given root and blends towards the sample by weight.
 */
#include "platform/anim/AnimationClip.h"

#include <gtest/gtest.h>

#include "platform/math/Mathf.h"
#include "platform/testing/Harness.h"

using plat::AnimationClip;
using plat::Json;
using plat::Vec3;

namespace {
const char* kBoom = R"({
  "name": "boom", "length": 2,
  "tracks": [
    { "path": "Arm", "property": "rotation", "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 2, "value": [-40, 0, 0] } ] },
    { "path": "Arm/Tip", "property": "position", "keys": [ { "time": 0.5, "value": [0, 1, 0] }, { "time": 1.5, "value": [0, 3, 2] } ] },
    { "path": "", "property": "scale", "keys": [ { "time": 0, "value": [1, 1, 1] } ] } ],
  "events": [ { "time": 1, "op": "Hit" } ] })";
}  // namespace

// Track 0 turns x from 0 to -40 over 2 s, so 0.5 s gives -10, which valueAt reports as 350.
TEST(AnimationClipTest, ReadsAClipAndInterpolatesBetweenKeys) {
    auto r = AnimationClip::fromJson(Json::parse(kBoom));
    ASSERT_TRUE(r.ok()) << r.error();
    const AnimationClip& c = r.value();
    EXPECT_EQ(c.tracks.size(), 3u);
    // Position halfway between keys; the end values hold outside the key range.
    EXPECT_LT((AnimationClip::valueAt(c.tracks[1], 1.f) - Vec3{0, 2, 1}).length(), 1e-5f);
    EXPECT_LT((AnimationClip::valueAt(c.tracks[1], 0.f) - Vec3{0, 1, 0}).length(), 1e-5f);
    EXPECT_LT((AnimationClip::valueAt(c.tracks[1], 9.f) - Vec3{0, 3, 2}).length(), 1e-5f);
    // Rotation by slerp: a quarter of the way from 0 to -40 is -10.
    EXPECT_NEAR(AnimationClip::valueAt(c.tracks[0], 0.5f).x, 350.f, 1e-3f);
}

TEST(AnimationClipTest, BadClipsAreRefusedWithWhereAndWhat) {
    struct Case {
        const char* json;
        const char* says;
    };
    // Keys must not be empty and their times must not run backwards: 1 followed by 0.5 is blamed
    // on the second key, /keys/1. Unknown fields are refused, so a misspelt name is reported
    // instead of being ignored.
    for (auto k :
         {Case{R"({"length": 0})", "/length"},
          Case{R"({"tracks": [{"path": "A", "property": "colour", "keys": [{"time": 0}]}]})", "/tracks/0/property"},
          Case{R"({"tracks": [{"path": "A", "keys": []}]})", "/tracks/0/keys"},
          Case{R"({"tracks": [{"keys": [{"time": 1}, {"time": 0.5}]}]})", "/tracks/0/keys/1/time"},
          Case{R"({"tracks": [{"keys": [{"time": "one"}]}]})", "/tracks/0/keys/0/time"},
          Case{R"({"lenght": 2})", "/lenght: unknown field"}, Case{R"({"events": [{"time": 1}]})", "/events/0/op"},
          Case{R"([1, 2])", "expected object"}}) {
        auto r = AnimationClip::fromJson(Json::parse(k.json));
        ASSERT_FALSE(r.ok()) << k.json;
        EXPECT_NE(r.error().find(k.says), std::string::npos) << r.error();
    }
}

TEST(AnimationClipTest, ApplyPosesChildrenBlendedByWeightAndSkipsMissingPaths) {
    plat::testing::Harness h;
    auto& root = h.object("Root");
    auto& arm = h.object("Arm", &root.transform());
    auto& tip = h.object("Tip", &arm.transform());
    tip.transform().setLocalPosition({0, 0, 0});
    AnimationClip c = AnimationClip::fromJson(Json::parse(kBoom)).value();
    // A path that finds no child must be passed over, not end in an error.
    c.tracks.push_back({"Missing/Child", "position", {{0, {9, 9, 9}}}});
    c.apply(root.transform(), 1.f);
    EXPECT_LT((tip.transform().localPosition() - Vec3{0, 2, 1}).length(), 1e-5f);
    EXPECT_NEAR(plat::M::signedAngle(arm.transform().localEulerAngles().x), -20.f, 1e-3f);
    // Half weight over the current pose.
    tip.transform().setLocalPosition({0, 0, 0});
    // At 1.5 s the track gives (0, 3, 2), and halfway there from the origin is (0, 1.5, 1).
    // Without the reset above, the blend would start from (0, 2, 1) and give (0, 2.5, 1.5).
    c.apply(root.transform(), 1.5f, 0.5f);
    EXPECT_LT((tip.transform().localPosition() - Vec3{0, 1.5f, 1}).length(), 1e-5f);
}
