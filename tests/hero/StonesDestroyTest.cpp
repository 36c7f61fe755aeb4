/*
 * Checks the two ways a rock breaks: ten seconds under a held beam, or hits that bring Health
 * below MinHealth. RockLevel builds a rock of four pieces; the tests raise isHealthDown or call
 * the hit methods themselves, so no hero or beam is needed. Either way the break is final, pays
 * one completion and, as the second test shows, lets the pieces fall and removes them.
 */
#include "hero/StonesDestroy.h"

#include <gtest/gtest.h>

#include "HeroRig.h"

using namespace plat;
using namespace game;
using game::testing::HeroRig;

namespace {
struct RockLevel : HeroRig {
    SceneObject* rock = nullptr;
    StonesDestroy* stone = nullptr;
    explicit RockLevel(int health = 5, int minHealth = 2) {
        rock = &breakable("Rock", 4, {0, 0, 10}, "stones");
        stone = &rock->add<StonesDestroy>();
        stone->Health = health;
        stone->MinHealth = minHealth;
        stone->MinSize = 0.4f;
        stone->MaxSize = 0.6f;
        rock->setActive(true);
        // One frame lets the component start before a test touches it.
        h.frames(1);
    }
    // Looks a piece up by its present child index, so the indices shift down once the first child
    // is removed.
    SceneObject& piece(int i) { return rock->transform().child(i).object(); }
    float bar() { return gp->Stonefiller->fillAmount(); }
};
}  // namespace

TEST(StonesDestroyTest, TheHeldBeamBreaksTheRockAfterTenSecondsEvenWhenReleasedBetween) {
    // Held 10 s at once, or 6 s, released 3 s (the bar keeps its fill), then 4 s more.
    for (bool pause : {false, true}) {
        RockLevel r;
        EXPECT_GE(r.stone->size, 0.4f);
        EXPECT_LE(r.stone->size, 0.6f);
        StonesDestroy::isHealthDown = true;
        if (pause) {
            r.h.runFor(6);
            StonesDestroy::isHealthDown = false;
            r.h.runFor(3);
            // The bar gains 0.1 per second held: 6 s give 0.6, and the 3 s released take nothing
            // away.
            EXPECT_NEAR(r.bar(), 0.6f, 0.01f);
            StonesDestroy::isHealthDown = true;
            r.h.runFor(3.9);
        } else {
            r.h.runFor(9.9);
        }
        EXPECT_FALSE(r.stone->Broken) << "pause " << pause;
        // Brings the time held to about 10.05 s in both cases.
        r.h.runFor(0.15);
        EXPECT_TRUE(r.stone->Broken) << "pause " << pause;
        EXPECT_FALSE(r.stone->enabled());
        EXPECT_EQ(r.bar(), 0.f);
        EXPECT_EQ(r.completions(), 1);
    }
}

TEST(StonesDestroyTest, BreakingThrowsThePiecesWhichFallAndAreRemovedOnce) {
    RockLevel r;
    // The highest of the four pieces, at y = 0.5 + 3 x 1.01 = 3.53.
    float top = r.piece(3).transform().position().y;
    // Each call takes one hit point: 5, 4, 3, 2. The rule is strict, so it takes a fourth call to
    // break the rock.
    r.stone->UpdateHealth({});
    r.stone->UpdateHealth({});
    r.stone->UpdateHealth({});
    EXPECT_FALSE(r.stone->Broken) << "Health 2 is not below MinHealth 2";
    r.stone->UpdateHealth({});  // Health 1
    EXPECT_TRUE(r.stone->Broken);
    EXPECT_FALSE(r.rock->get<BoxCollider>()->enabled());
    EXPECT_EQ(r.completions(), 1);
    r.h.frames(1);
    EXPECT_EQ(r.rock->transform().childCount(), 3) << "the first child goes at once";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.piece(i).tag(), "Untagged");
        EXPECT_FALSE(r.piece(i).get<RigidBody>()->kinematic());
    }
    // The same piece that was index 3 before the first child went.
    SceneObject& high = r.piece(2);
    r.h.runFor(1.9);
    EXPECT_LT(high.transform().position().y, top - 0.5f) << "the top piece fell";
    // 1.9 + 1.7 s plus the first frame is just over 3.6 s, past the removal time.
    r.h.runFor(1.7);
    EXPECT_EQ(r.rock->transform().childCount(), 0) << "every piece is gone after 3.5 s";

    // Broken is final: further hits pay nothing more.
    r.stone->UpdateHealth({});
    r.stone->updateHealthContinue({});
    EXPECT_EQ(r.completions(), 1);
}

TEST(StonesDestroyTest, ABeamHitBreaksOnlyARockAlreadyBelowItsFloor) {
    struct Case {
        int health, minHealth;
        bool breaks;
    };
    // Health is compared as it stands: 1 is below 2 and breaks, 2 is not and holds.
    for (auto c : {Case{1, 2, true}, Case{2, 2, false}, Case{5, 2, false}}) {
        RockLevel r(c.health, c.minHealth);
        r.stone->updateHealthContinue(Ref<SceneObject>(*r.rock));
        EXPECT_EQ(r.stone->Broken, c.breaks) << c.health;
        // The hit object is remembered whether or not the rock broke.
        EXPECT_EQ(r.stone->ston.tryGet(), r.rock);
        EXPECT_EQ(r.stone->Health, c.health) << "a beam hit costs no hit point";
    }
}
