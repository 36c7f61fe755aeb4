/*
 * Checks the filling of road holes by a moving stream: each hole raises its own sand and reports
 * once to a shared counter, which drives the HUD bar and completes the level at the last hole.
 * Holes builds the counter, the holes and the stream, then runs a frame so that the counter has
 * reset the bar. fillHole() moves the stream onto one hole and lets the contact register. In the
 * hero variant the last hole also ends the hero's mud pose.
 */
#include "machines/SandFillerScript.h"

#include <gtest/gtest.h>

#include "EarthworksRig.h"
#include "machines/IncreaseSand.h"
#include "machines/RoadMudScript.h"
#include "platform/anim/AnimationController.h"

using game::IncreaseSand;
using game::RoadMudScript;
using game::SandFillerScript;
using game::testing::EarthworksRig;

namespace {
// Road holes on a line, the hole counter and a filling stream moved from hole to hole.
struct Holes : EarthworksRig {
    SandFillerScript* counter = nullptr;
    plat::SceneObject* stream = nullptr;
    std::vector<plat::SceneObject*> fills;
    Holes(int holes, bool hero) {
        // A value other than zero, so that the emptying at the first frame can be seen.
        gp->Stonefiller->setFillAmount(0.4f);
        counter = &h.spawn<SandFillerScript>("Road", [&](SandFillerScript& s) {
            s.totalVal = static_cast<float>(holes);
            s.isCharacter = hero;
        });
        for (int i = 0; i < holes; ++i) {
            // Holes are 10 apart so that the stream touches one at a time.
            auto& hole = zone("Hole" + std::to_string(i), "Untagged", {i * 10.f, 0, 0});
            hole.setActive(false);
            // The Fill child is made before IncreaseSand is added and the hole activated, so it is
            // there when the script wakes.
            auto& fill = h.object("Fill", &hole.transform());
            fill.transform().setLocalPosition({0, -0.2f, 0});
            fills.push_back(&fill);
            hole.add<IncreaseSand>();
            hole.setActive(true);
        }
        stream = &tool("Stream", "Dest");
        stream->setActive(true);
        h.frames(1);
    }
    void fillHole(int i) {
        stream->transform().setPosition({i * 10.f, 0, 0});
        h.frames(3);
    }
};
}  // namespace

TEST(SandFillerScriptTest, EachHoleCountsOnceAndRisesToTheRoad) {
    Holes r(2, false);
    EXPECT_EQ(r.gp->Stonefiller->fillAmount(), 0.f);  // emptied at the first frame
    EXPECT_TRUE(r.active("StoneFillerBg"));
    r.fillHole(0);
    r.run(1);  // the stream stays on the hole
    EXPECT_EQ(r.counter->fillingsand, 1);
    // One of two holes: 1 / 2.
    EXPECT_FLOAT_EQ(r.gp->Stonefiller->fillAmount(), 0.5f);
    // The sand starts at -0.2 and rises in steps until it is at or past 0.052, so it may
    // overshoot, here by less than 0.02. A full second of further contact does not lift it higher.
    EXPECT_GE(r.fills[0]->transform().localPosition().y, 0.052f);
    EXPECT_LT(r.fills[0]->transform().localPosition().y, 0.052f + 0.02f);
    EXPECT_EQ(r.completions(), 0);
    r.fillHole(1);
    EXPECT_EQ(r.completions(), 1);
}

TEST(SandFillerScriptTest, TheHeroFillingTheLastHoleEndsTheMudPower) {
    Holes r(1, true);
    auto& hero = r.h.object("Hero");
    hero.setActive(false);
    auto& anim = hero.add<plat::AnimationController>();
    anim.layers = {{"Base", 1, ""}, {"roadmud", 0, ""}};
    auto& aim = r.particles("Aim");  // any behaviour stands for the arm aiming
    auto& mud = hero.add<RoadMudScript>();
    mud.anim = anim;
    mud._ikScript = aim;
    // The hero has to be active before the hole is filled, so that its mud script is running when
    // the counter finishes.
    hero.setActive(true);
    r.h.frames(1);
    EXPECT_EQ(mud.layerindex, 1);
    // The hold is not released anywhere in this test, so the weight of 0 at the end comes from
    // filling the last hole.
    mud.Shoot(true);
    EXPECT_EQ(anim.layerWeight(1), 0.5f);
    EXPECT_TRUE(aim.enabled());
    r.fillHole(0);
    EXPECT_EQ(r.completions(), 1);
    EXPECT_EQ(anim.layerWeight(1), 0.f);
    EXPECT_FALSE(aim.enabled());
}
