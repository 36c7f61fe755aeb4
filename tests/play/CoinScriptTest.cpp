/*
 * Checks two scripts that react when a body enters a trigger zone: one collects a coin, the other
 * removes a marker. Destroyed objects are watched through Keep, which stays readable after the
 * world has dropped them.
 */
#include <gtest/gtest.h>

#include "../machines/TaskRig.h"
#include "play/CheckPlayer.h"
#include "play/CoinScript.h"

using namespace plat;
using namespace game;
using game::testing::TaskRig;

TEST(CoinScriptTest, ShowsTheSparkleHidesTheCoinAndRemovesItASecondLater) {
    TaskRig r;
    auto& coin = r.zone("Coin", "coin", {0, 0, 0});
    coin.add<MeshRenderer>();
    auto& sparkle = r.h.object("Sparkle", &coin.transform());
    sparkle.setActive(false);
    auto& player = r.body("Player", "Player", {0, 0, -10});
    player.add<CoinScript>();
    Keep<SceneObject> held(coin);
    r.h.frames(1);

    player.transform().setPosition({0, 0, 0});
    r.h.frames(2);
    EXPECT_TRUE(sparkle.activeSelf());
    EXPECT_FALSE(coin.get<MeshRenderer>()->enabled());
    EXPECT_FALSE(coin.get<BoxCollider>()->enabled());
    r.h.runFor(0.9);
    // About 0.93 s have passed since the move: two frames of 1/64 s plus 0.9 s. The next 0.15 s
    // carry it past one second.
    EXPECT_FALSE(held->destroyed());
    r.h.runFor(0.15);
    EXPECT_TRUE(held->destroyed());
}

TEST(CheckPlayerTest, OnlyThePlayerRemovesTheMarker) {
    TaskRig r;
    auto& marker = r.zone("OneWay", "Untagged", {0, 0, 0});
    marker.add<CheckPlayer>();
    auto& crate = r.body("Crate", "Object", {0, 0, -10});
    auto& player = r.body("Player", "Player", {0, 0, -10});
    Keep<SceneObject> held(marker);
    r.h.frames(1);
    // The crate goes in first and alone, so the marker's survival can only be due to the crate's
    // tag.
    crate.transform().setPosition({0, 0, 0});
    r.h.frames(2);
    EXPECT_FALSE(held->destroyed());
    player.transform().setPosition({0, 0, 0});
    r.h.frames(2);
    EXPECT_TRUE(held->destroyed());
}
