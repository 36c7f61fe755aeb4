/*
 * Drops bodies into a water zone and checks that the player's touch fails the level a single time.
 * The static InWater flag and the zone's own collider carry the state.
 */
#include <gtest/gtest.h>

#include "../machines/TaskRig.h"
#include "play/waterScript.h"

using namespace plat;
using namespace game;
using game::testing::TaskRig;

TEST(waterScriptTest, FailsTheLevelOnceHoweverOftenThePlayerTouchesIt) {
    TaskRig r;
    auto& water = r.zone("Water", "Untagged", {0, -1, 0}, {20, 1, 20});
    water.add<waterScript>();
    auto& other = r.body("Crate", "Object", {0, -1, 0});
    auto& player = r.body("Player", "Player", {0, 10, 0});
    r.h.frames(2);
    EXPECT_FALSE(GamePlayScript::InWater);  // other bodies do nothing

    for (int i = 0; i < 3; ++i) {
        // Three separate entries, each with two frames in and two out, so a repeated fail would be
        // counted below.
        player.transform().setPosition({0, -1, 0});
        r.h.frames(2);
        player.transform().setPosition({0, 10, 0});
        r.h.frames(2);
    }
    EXPECT_TRUE(GamePlayScript::InWater);
    EXPECT_FALSE(water.get<BoxCollider>()->enabled());
    int fails = 0;
    for (auto& e : r.h.analytics().events) fails += e.status == Analytics::Status::Fail;
    EXPECT_EQ(fails, 1);
    (void)other;
}

TEST(waterScriptTest, AlreadyInWaterDoesNothing) {
    TaskRig r;
    auto& water = r.zone("Water", "Untagged", {0, -1, 0}, {20, 1, 20});
    water.add<waterScript>();
    auto& player = r.body("Player", "Player", {0, 10, 0});
    r.h.frames(1);
    GamePlayScript::InWater = true;
    player.transform().setPosition({0, -1, 0});
    r.h.frames(2);
    // The collider, switched off by a real first touch, is still on: with InWater already set the
    // touch was ignored.
    EXPECT_TRUE(water.get<BoxCollider>()->enabled());
    EXPECT_FALSE(GamePlayScript::GameComplete);
}
