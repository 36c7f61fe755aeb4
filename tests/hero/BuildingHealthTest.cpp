/*
 * Checks how a building of three pieces loses health, collapses and completes the level. The tests
 * build their own BuildingLevel, call into BuildingHealth or move the player in, then advance
 * simulated time and read flags, bodies and completions. Delays are tested from both sides: one
 * run stops just short of the due time, and a short one carries past it.
 */
#include "hero/BuildingHealth.h"

#include <gtest/gtest.h>

#include "HeroRig.h"
#include "platform/render/ParticleSystem.h"

using namespace plat;
using namespace game;
using game::testing::HeroRig;

namespace {
// A building at z = 8 with three child pieces, wired before it is switched on so that its start-up
// code sees the final fields.
struct BuildingLevel : HeroRig {
    SceneObject* building = nullptr;
    BuildingHealth* health = nullptr;
    SceneObject* dust = nullptr;
    SceneObject* see = nullptr;
    BuildingLevel() {
        building = &breakable("Building", 3, {0, 0, 8}, "Building");
        for (int i = 0; i < 3; ++i) {
            auto& d = h.object("Dust", &building->transform().child(i));
            // Kept from starting by itself, so a playing system later proves that the collapse
            // started it.
            d.add<ParticleSystem>().playOnEnable = false;
        }
        building->add<AudioSource>().clip = std::make_shared<AudioClip>(AudioClip{"demolish", 2.f});
        dust = &h.object("DestroyParti");
        dust->setActive(false);
        see = &h.object("TransBuilding");
        health = &building->add<BuildingHealth>();
        health->Health = 5;
        health->MinHealth = 2;
        health->DestroyParti = Ref<SceneObject>(*dust);
        health->TransBuilding = Ref<SceneObject>(*see);
        building->setActive(true);
        h.frames(1);
    }
    SceneObject& piece(int i) { return building->transform().child(i).object(); }
};
}  // namespace

TEST(BuildingHealthTest, CollapsesOnTheFourthPieceBelowItsFloorAndCompletesTwoSecondsLater) {
    BuildingLevel r;
    EXPECT_FLOAT_EQ(r.health->demageVal, 1.f / 3.f);
    EXPECT_EQ(r.health->Demolishsound.tryGet(), r.building->get<AudioSource>());
    // The floor itself still stands: Health goes 5, 4, 3, 2 over these hits, and 2 is not below
    // MinHealth 2. The next hit gives 1.
    for (int hit = 1; hit <= 3; ++hit) {
        r.health->UpdateHealth({});
        EXPECT_FALSE(r.health->Broken) << hit;
    }
    r.health->UpdateHealth({});  // Health 1
    EXPECT_EQ(r.health->Health, 1);
    EXPECT_TRUE(r.health->Broken);
    EXPECT_TRUE(r.building->get<AudioSource>()->playing());
    EXPECT_FALSE(r.building->get<BoxCollider>()->enabled());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.piece(i).tag(), "Untagged");
        EXPECT_FALSE(r.piece(i).get<RigidBody>()->kinematic());
        EXPECT_EQ(r.piece(i).get<RigidBody>()->constraints(), RigidBody::None);
        EXPECT_TRUE(r.piece(i).transform().child(0).object().get<ParticleSystem>()->isPlaying());
    }
    r.h.runFor(1.9);
    EXPECT_EQ(r.completions(), 0);
    r.h.runFor(0.2);
    EXPECT_EQ(r.completions(), 1);
    // Now 4.1 s after the collapse, past the latest removal.
    r.h.runFor(2);
    EXPECT_EQ(r.building->transform().childCount(), 0) << "pieces go 2.5 to 4 s after the collapse";

    r.health->UpdateHealth({});  // a fifth piece: no second collapse, no second pay
    // Longer than the 2 s payment delay, so a second payment would show.
    r.h.runFor(3);
    EXPECT_EQ(r.completions(), 1);
}

TEST(BuildingHealthTest, DestroyBuildingCollapsesAtOnceWithDustAndCompletesAfterFourSeconds) {
    BuildingLevel r;
    r.health->DestroyBuilding();
    EXPECT_TRUE(r.dust->activeSelf());
    EXPECT_TRUE(r.health->Broken);
    EXPECT_FALSE(r.piece(0).get<RigidBody>()->kinematic());
    r.h.runFor(3.9);
    EXPECT_EQ(r.completions(), 0);
    EXPECT_EQ(r.building->transform().childCount(), 3) << "pieces stay at least 4 s";
    r.h.runFor(0.2);
    EXPECT_EQ(r.completions(), 1);
    r.h.runFor(4);
    EXPECT_EQ(r.building->transform().childCount(), 0);
}

TEST(BuildingHealthTest, ThePlayerWalkingInSwitchesOffTheBoxAndTheSeeThroughModel) {
    BuildingLevel r;
    auto& player = r.body("Player", "Player", {0, 1, -5});
    r.h.frames(2);
    EXPECT_TRUE(r.see->activeSelf());
    // The building stands at z = 8, so until now the player was 13 units short of it.
    player.transform().setPosition({0, 1, 8});
    r.h.frames(2);
    EXPECT_FALSE(r.see->activeSelf());
    EXPECT_FALSE(r.building->get<BoxCollider>()->enabled());
}
