/*
 * Checks the flying hero's run of building patches and its speed rules. The hero sends a patch off
 * by enabling its Move, counts it in nextNode when it lands, and raises the camera height camYVal
 * along the way; the last patch sets isComplete and completes the level. Speed goes up by taps,
 * which arrive through the HUD's SpeedUp, and sinks with time until the reward fixes it.
 */
#include "hero/FlyModeSuperHero.h"

#include <gtest/gtest.h>

#include "HeroRig.h"
#include "platform/ui/Button.h"

using namespace plat;
using namespace game;
using game::testing::HeroRig;

namespace {
// Patches in a row on the ground, their places in a tower 30 units away.
struct FlyLevel : HeroRig {
    FlyModeSuperHero* fly = nullptr;
    SceneObject *cam = nullptr, *tap = nullptr, *video = nullptr, *effect = nullptr;
    explicit FlyLevel(int patches) {
        auto& pile = h.object("Patches");
        auto& slots = h.object("Places");
        for (int i = 0; i < patches; ++i) {
            auto& p = h.object("Patch" + std::to_string(i), &pile.transform());
            p.transform().setPosition({2.f * static_cast<float>(i), 0.5f, 0});
            // Off while Move is added and set to disabled, so that no patch starts before the hero
            // turns its Move on.
            p.setActive(false);
            auto& m = p.add<Move>();
            m.speed = 0.3f;
            m.setEnabled(false);
            p.setActive(true);
            auto& s = h.object("Place" + std::to_string(i), &slots.transform());
            s.transform().setPosition({0, 0.5f + static_cast<float>(i), 30});
        }
        auto& rig = h.object("CamRig");
        cam = &h.object("Cam", &rig.transform());
        cam->transform().setLocalPosition({0, 5, -10});
        tap = &h.object("TapBtn");
        tap->add<Button>();
        video = &h.object("WatchVideo");
        effect = &h.object("Effect");
        effect->setActive(false);
        fly = &h.spawn<FlyModeSuperHero>("Hero", [&](FlyModeSuperHero& f) {
            f.AllBuildingPatches = Ref<SceneObject>(pile);
            f.AllBuildingPositions = Ref<SceneObject>(slots);
            f.Cam = Ref<SceneObject>(*cam);
            // Equal to the camera's local height, so there is no rise to make at first.
            f.camYVal = 5;
            f.TapBtn = Ref<SceneObject>(*tap);
            f.WatchVideoSpeedBtn = Ref<SceneObject>(*video);
            f.Effect = Ref<SceneObject>(*effect);
            f.speed = 0.5f;
        });
        h.frames(1);
    }
};
}  // namespace

TEST(FlyModeSuperHeroTest, TheCameraRisesTenAfterEveryFourthPatchAndTheLastCompletesOnce) {
    FlyLevel r(9);
    EXPECT_TRUE(r.fly->CurrentPatch);
    EXPECT_TRUE(r.fly->CurrentPatch->enabled()) << "patch 0 is in flight from the first frame";
    // camYVal after each placed patch (counting from 1); the ninth is the last.
    std::vector<float> want{5, 5, 5, 15, 15, 15, 15, 25};
    int placed = 0;
    for (int f = 0; f < 64 * 120 && !r.fly->isComplete; ++f) {
        // A change of nextNode across one frame marks a landing; the ninth patch shows itself
        // through isComplete instead.
        int before = r.fly->nextNode;
        r.h.frames(1);
        if (r.fly->nextNode != before) {
            ++placed;
            // want has 8 entries, so a ninth count must stop before the index below runs past its
            // end.
            ASSERT_LE(placed, 8);
            EXPECT_FLOAT_EQ(r.fly->camYVal, want[static_cast<std::size_t>(placed - 1)]) << "after patch " << placed;
            EXPECT_FLOAT_EQ(r.fly->CamYInterval, static_cast<float>(placed));
        }
    }
    ASSERT_TRUE(r.fly->isComplete);
    EXPECT_EQ(r.completions(), 1);
    // Gives the camera time to reach 25 and a second completion time to show.
    r.h.runFor(3);
    EXPECT_EQ(r.completions(), 1);
    EXPECT_NEAR(r.cam->transform().localPosition().y, 25.f, 0.01f);
    EXPECT_FLOAT_EQ(r.cam->transform().localPosition().z, -10.f);
    EXPECT_EQ(r.h.at("Patch8").transform().parent(), nullptr);
}

TEST(FlyModeSuperHeroTest, SpeedRisesWithTapsSinksSlowlyAndTheVideoFixesItAtOne) {
    FlyLevel r(1);
    r.h.runFor(10);
    EXPECT_NEAR(r.fly->speed, 0.4f, 1e-3f) << "0.01 per second";
    // The maximum is compared before the tap is added: 0.95 is below 1 and becomes 1.05, which is
    // no longer below 1, so the second tap is ignored.
    r.fly->speed = 0.95f;
    r.fly->MaxSpeed = 1;
    r.fly->IncreaseSpeed = 0.1f;
    r.gp->SpeedUp();  // the HUD's tap button forwards to the flying hero
    EXPECT_FLOAT_EQ(r.fly->speed, 1.05f);
    r.gp->SpeedUp();
    EXPECT_FLOAT_EQ(r.fly->speed, 1.05f);

    r.fly->SuccessReward();
    EXPECT_FLOAT_EQ(r.fly->speed, 1.f);
    EXPECT_FALSE(r.tap->get<Button>()->interactable);
    EXPECT_FALSE(r.video->activeSelf());
    EXPECT_TRUE(r.effect->activeSelf());
    // Sinking at 0.01 per second would leave 0.98 here.
    r.h.runFor(2);
    EXPECT_FLOAT_EQ(r.fly->speed, 1.f);
}
