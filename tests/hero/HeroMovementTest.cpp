/*
 * Follows a walking hero that carries patches one by one from a pile to their places. Three flags
 * hold its phase: MoveToPatchPos on the way to a patch, MoveToFinal while carrying it, MoveToStart
 * on the way back; after the last patch all are off and the level completes. Other tests cover the
 * speed, which taps raise, time lowers and a rewarded video fixes.
 */
#include "hero/HeroMovement.h"

#include <gtest/gtest.h>

#include "HeroRig.h"
#include "hero/Move.h"
#include "monetise/Data_ZT.h"

using namespace plat;
using namespace game;
using game::testing::HeroRig;

namespace {
// The hero at the origin facing +z, a pile of patches to its left and their
// places 20 units ahead.
struct WalkLevel : HeroRig {
    HeroMovement* hero = nullptr;
    AnimationController* anim = nullptr;
    std::vector<SceneObject*> places;
    SceneObject *tap = nullptr, *video = nullptr, *effect = nullptr;

    explicit WalkLevel(int patches = 3) {
        auto& pile = h.object("Patches");
        auto& slots = h.object("Places");
        for (int i = 0; i < patches; ++i) {
            auto& p = h.object("Patch" + std::to_string(i), &pile.transform());
            p.transform().setPosition({-3, 0.5f, 2.f * static_cast<float>(i)});
            // Move is added and disabled while the patch is off, so the patch stays in the pile
            // until its turn.
            p.setActive(false);
            auto& m = p.add<Move>();
            m.speed = 0.2f;
            m.setEnabled(false);
            p.setActive(true);
            auto& s = h.object("Place" + std::to_string(i), &slots.transform());
            s.transform().setPosition({-3.f + 3.f * static_cast<float>(i), 0.5f, 20});
            places.push_back(&s);
        }
        auto& start = h.object("Start");
        tap = &h.object("TapBtn");
        // Hidden at first, so that showing it in the first frame can be seen.
        tap->setActive(false);
        video = &h.object("WatchVideo");
        video->setActive(false);
        effect = &h.object("Effect");
        effect->setActive(false);
        auto& o = h.object("Hero");
        o.setActive(false);
        auto& hands = h.object("Hands", &o.transform());
        hands.transform().setLocalPosition({0, 1, 1});
        anim = &o.add<AnimationController>();
        // The carry layer has index 1 and starts at weight 0, so the 0.7 read later has to come
        // from the hero.
        anim->layers = {{"Base", 1, ""}, {"Carry", 0, ""}};
        hero = &o.add<HeroMovement>();
        hero->AllBuildingPatches = Ref<SceneObject>(pile);
        hero->AllBuildingPositions = Ref<SceneObject>(slots);
        hero->PatchTargetPos = Ref<SceneObject>(hands);
        hero->StartPosition = Ref<SceneObject>(start);
        hero->TapBtn = Ref<SceneObject>(*tap);
        hero->WatchVideoSpeedBtn = Ref<SceneObject>(*video);
        hero->Effect = Ref<SceneObject>(*effect);
        hero->speed = 5;
        hero->MaxSpeed = 10;
        hero->IncreaseSpeed = 1;
        gp->CarControls->setActive(true);
        o.setActive(true);
        h.frames(1);
    }
    // Adds 1 for each flag that is on: 1 means a single phase, 0 an idle hero.
    int phases() const { return hero->MoveToPatchPos + hero->MoveToFinal + hero->MoveToStart; }
};
}  // namespace

TEST(HeroMovementTest, TheFirstFrameShowsTheTapButtonHidesTheCarControlsAndStartsInPickUp) {
    WalkLevel r;
    EXPECT_TRUE(r.tap->activeSelf());
    EXPECT_FALSE(r.gp->CarControls->activeSelf());
    EXPECT_EQ(r.hero->childCount, 3);
    // Patch 0 already faces the anchor's way, so it is picked up in the first frame.
    EXPECT_TRUE(r.hero->MoveToFinal);
    EXPECT_NO_THROW(r.h.at("Hero/Hands/Patch0")) << "carried as a child of the anchor";
    EXPECT_EQ(r.hero->anim.tryGet(), r.anim);
    EXPECT_FLOAT_EQ(r.anim->layerWeight(1), 0.7f);
    EXPECT_EQ((*HeroMovement::instance).get(), r.hero);
}

TEST(HeroMovementTest, TapsRaiseTheSpeedOnlyWhileItIsBelowTheMaximum) {
    struct Case {
        float speed;
        std::vector<float> afterTaps;
    };
    // A tap adds the full step when the speed is below MaxSpeed, so 9.9 ends at 10.9, while 8
    // stops at exactly 10, which is not below 10. Every case gets a fresh level.
    for (const Case& c : {Case{9.9f, {10.9f, 10.9f}}, Case{8, {9, 10, 10}}}) {
        WalkLevel r;
        r.hero->speed = c.speed;
        for (float want : c.afterTaps) {
            r.gp->SpeedUp();  // the HUD's tap button
            EXPECT_FLOAT_EQ(r.hero->speed, want) << "from " << c.speed;
        }
    }
    WalkLevel r;
    r.hero->speed = 9.5f;
    r.hero->SpeedUp();
    r.hero->SpeedUp();
    EXPECT_FLOAT_EQ(r.hero->speed, 10.5f);
}

TEST(HeroMovementTest, WithoutTapsTheSpeedSinksFromEightToFiveInThreeSecondsAndStays) {
    WalkLevel r;
    r.hero->speed = 8;
    r.h.runFor(1.5);
    // One unit per second: 8 - 1.5 = 6.5, then 6.5 - 1.5 = 5, where it stops.
    EXPECT_FLOAT_EQ(r.hero->speed, 6.5f);
    r.h.runFor(1.5);
    EXPECT_FLOAT_EQ(r.hero->speed, 5.f);
    r.h.runFor(2);
    EXPECT_FLOAT_EQ(r.hero->speed, 5.f);
}

TEST(HeroMovementTest, TheSpeedVideoFixesTheSpeedAtFifteen) {
    WalkLevel r;
    r.h.runFor(19.9);
    EXPECT_FALSE(r.video->activeSelf());
    r.h.runFor(0.2);
    EXPECT_TRUE(r.video->activeSelf()) << "the video button shows 20 s after creation";

    // AdType has to be set before the call, since it picks the reward that RewardedAdWatched
    // gives.
    Data_ZT::AdType = 16;
    Data_ZT::RewardedAdWatched();
    EXPECT_FLOAT_EQ(r.hero->speed, 15.f);
    EXPECT_TRUE(r.hero->IsDoubleSpeed);
    EXPECT_FALSE(r.tap->activeSelf());
    EXPECT_FALSE(r.video->activeSelf());
    EXPECT_TRUE(r.effect->activeSelf());
    // Normal sinking would bring the speed down to 12 in this time.
    r.h.runFor(3);
    EXPECT_FLOAT_EQ(r.hero->speed, 15.f);
}

TEST(HeroMovementTest, CarriesThreePatchesAndCompletesOnceAtTheThirdPlace) {
    WalkLevel r;
    int releases = 0;
    bool wasCarrying = false;
    Vec3 atCompletion{};
    // Stops at the first completion; the frame limit ends a run that never gets there.
    for (int f = 0; f < 64 * 90 && r.completions() == 0; ++f) {
        r.h.frames(1);
        // In the completing frame all three flags are already off.
        ASSERT_EQ(r.phases(), r.completions() ? 0 : 1) << "exactly one phase at a time, frame " << f;
        if (r.hero->MoveToStart) {
            EXPECT_FLOAT_EQ(r.anim->layerWeight(1), 0.f);
        }
        if (r.hero->MoveToPatchPos || r.hero->MoveToFinal) {
            EXPECT_FLOAT_EQ(r.anim->layerWeight(1), 0.7f);
        }
        // A release is the step from carrying to not carrying, so the previous frame's flag is
        // compared before it is overwritten below.
        if (wasCarrying && !r.hero->MoveToFinal) ++releases;
        wasCarrying = r.hero->MoveToFinal;
        atCompletion = r.hero->transform().position();
    }
    ASSERT_EQ(r.completions(), 1);
    EXPECT_EQ(releases, 3);
    EXPECT_LT(Vec3::distance(atCompletion, r.places[2]->transform().position()), 4.f);
    EXPECT_EQ(r.phases(), 0);

    // Long enough for a second completion or a walk back to show, and for the last patch to
    // settle.
    r.h.runFor(10);
    EXPECT_EQ(r.completions(), 1);
    EXPECT_EQ(r.hero->transform().position(), atCompletion) << "no walk back after the last patch";
    for (int i = 0; i < 3; ++i) {
        // Found by bare name, because a placed patch no longer hangs under the hero or the pile.
        SceneObject& patch = r.h.at("Patch" + std::to_string(i));
        EXPECT_EQ(patch.transform().parent(), nullptr);
        EXPECT_LT(
            Vec3::distance(patch.transform().position(), r.places[static_cast<std::size_t>(i)]->transform().position()),
            0.01f)
            << "patch " << i << " eased into its place";
    }
}

TEST(HeroMovementTest, ALevelWithoutPatchesLeavesTheHeroIdle) {
    // With no patch to carry, the level must not count as finished.
    WalkLevel r(0);
    r.h.runFor(5);
    EXPECT_EQ(r.hero->transform().position(), Vec3(0, 0, 0));
    EXPECT_EQ(r.completions(), 0);
}
