/*
 * Checks the beam that the HUD's fire button starts and stops, from the ray's end points to the
 * broken rock. BeamLevel builds a hero with a hand and a rock of four pieces, and each test calls
 * gp->Shoot and then reads the beam's objects and the rock's state. Beam and rock meet in the
 * shared flag StonesDestroy::isHealthDown, which is up while a beam rests on the rock. Time passes
 * only through runFor and frames, so a check straight after Shoot sees what the call did by
 * itself.
 */
#include "hero/MagicBeamScript.h"

#include <gtest/gtest.h>

#include "HeroRig.h"
#include "hero/StonesDestroy.h"

using namespace plat;
using namespace game;
using game::testing::HeroRig;
using game::testing::ScratchPrefabs;

namespace {
// The hero's chest 1.5 m up at the origin, facing +z, a rock 10 m ahead (its
// volume's near face at z = 8.5).
struct BeamLevel : HeroRig {
    // Held by the level because the scratch folder must still exist when Shoot spawns from the
    // templates.
    ScratchPrefabs prefabs;
    MagicBeamScript* beam = nullptr;
    StonesDestroy* stone = nullptr;
    SceneObject* hand = nullptr;
    explicit BeamLevel(float yaw = 0) {
        auto& rock = breakable("Rock", 4, {0, 0, 10}, "stones");
        stone = &rock.add<StonesDestroy>();
        stone->Health = 5;
        // Health 5 is well above 2, so the first hit can't break the rock and only the time held
        // can.
        stone->MinHealth = 2;
        rock.setActive(true);
        auto& hero = h.object("Hero");
        // Inactive while it is wired, so the component wakes with its prefabs and StartPoint
        // already set.
        hero.setActive(false);
        hero.transform().setPosition({0, 1.5f, 0});
        hero.transform().setRotation(Quat::euler(0, yaw, 0));
        hand = &h.object("Hand", &hero.transform());
        hand->transform().setLocalPosition({0.4f, 0, 0.3f});
        beam = &hero.add<MagicBeamScript>();
        beam->beamStartPrefab.push_back(prefabs.make("Muzzle"));
        beam->beamEndPrefab.push_back(prefabs.make("Impact"));
        beam->beamLineRendererPrefab.push_back(prefabs.make("Ray", R"("components": [ { "type": "LineRenderer" } ])"));
        beam->StartPoint = Ref<Transform>(hand->transform());
        hero.setActive(true);
        h.frames(2);
    }
};
}  // namespace

TEST(MagicBeamScriptTest, TheBeamRunsFromTheHeroToTheRockAndBreaksItAfterTenSecondsHeld) {
    BeamLevel r;
    r.gp->Shoot(true);  // the HUD's fire button, held
    ASSERT_TRUE(r.beam->line);
    ASSERT_EQ(r.beam->line->pointCount(), 2);
    EXPECT_EQ(r.beam->line->point(0), Vec3(0, 1.5f, 0));
    Vec3 end = r.beam->line->point(1);
    // The ray meets the near face at z = 10 - 1.5 = 8.5, and one unit back gives 7.5.
    EXPECT_NEAR(end.z, 7.5f, 0.05f) << "pulled back 1 unit from the hit";
    EXPECT_EQ(r.beam->beamEnd->transform().position(), end);
    EXPECT_TRUE(*StonesDestroy::isHealthDown);
    EXPECT_EQ(r.stone->ston.tryGet(), &r.h.at("Rock"));
    // The texture repeats once every 3 units of beam: a length of 7.5 gives a scale of 2.5.
    EXPECT_NEAR(r.beam->line->material().textureScale().x, Vec3::distance(end, {0, 1.5f, 0}) / 3.f, 1e-3f);

    // 6 s held, 1 s released (the bar keeps its fill), 4 s held again.
    r.h.runFor(6);
    r.gp->Shoot(false);
    EXPECT_FALSE(*StonesDestroy::isHealthDown);
    r.h.runFor(1);
    EXPECT_FALSE(r.beam->beamStart) << "releasing removes the beam";
    r.gp->Shoot(true);
    // 6 + 3.9 = 9.9 s held, just short of ten; the next 0.2 s crosses the limit.
    r.h.runFor(3.9);
    EXPECT_FALSE(r.stone->Broken);
    r.h.runFor(0.2);
    EXPECT_TRUE(r.stone->Broken);
    EXPECT_EQ(r.completions(), 1);
    EXPECT_FALSE(*StonesDestroy::isHealthDown) << "the break lets go of the beam";
    // The flag drops with the break itself, while the beam object is only looked for a frame
    // later.
    r.h.frames(1);
    EXPECT_FALSE(r.beam->beam);
}

TEST(MagicBeamScriptTest, ABeamThatHitsNothingStaysWhereItWasSpawnedAndDoesNoHarm) {
    BeamLevel r(180);  // facing away from the rock
    r.gp->Shoot(true);
    EXPECT_EQ(r.beam->beamStart->transform().position(), r.hand->transform().position());
    EXPECT_EQ(r.beam->beamEnd->transform().position(), Vec3(0, 0, 0));
    EXPECT_EQ(r.beam->beam->transform().position(), Vec3(0, 0, 0));
    EXPECT_EQ(r.beam->line->pointCount(), 0);
    EXPECT_FALSE(*StonesDestroy::isHealthDown);
    // Longer than the ten seconds that would break a rock under the beam.
    r.h.runFor(12);
    EXPECT_FALSE(r.stone->Broken);
    r.gp->Shoot(false);
    r.h.frames(1);
    EXPECT_FALSE(r.beam->beamStart);
    EXPECT_FALSE(r.beam->beamEnd);
    EXPECT_FALSE(r.beam->beam);
}

TEST(MagicBeamScriptTest, AReadyMadeBeamIsOnlyShownAndHidden) {
    BeamLevel r;
    auto& ready = r.h.object("ReadyBeam");
    ready.setActive(false);
    // With parentTrans set, Shoot only switches this object on and off and spawns nothing.
    r.beam->parentTrans = Ref<Transform>(ready.transform());
    r.gp->Shoot(true);
    EXPECT_TRUE(ready.activeSelf());
    EXPECT_FALSE(r.beam->beamStart);
    EXPECT_FALSE(*StonesDestroy::isHealthDown) << "no ray, no damage";
    r.gp->Shoot(false);
    EXPECT_FALSE(ready.activeSelf());
}
