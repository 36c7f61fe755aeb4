/*
 * Checks how ProController turns a level number and mode name into a vehicle, and how that answer
 * reaches the garage. GetVehicleType also leaves its result in Selection::PreviousNum, so one
 * lookup can depend on the one before it. The last two tests define small scenes under the names
 * being loaded, to follow the single instance across loads and the delayed start behind
 * CrossClicked.
 */
#include "frontend/ProController.h"

#include <gtest/gtest.h>

#include "SelectionTestScene.h"
#include "platform/world/Scene.h"
#include "store/Selection.h"

using namespace game;
using namespace plat;

namespace {

struct ProControllerTest : ::testing::Test, game::testing::SelectionTestScene {};

TEST_F(ProControllerTest, LevelsMapToTheirVehicleAndTheTowerCraneKeepsThePrevious) {
    addProController();
    struct Step {
        int level;
        const char* mode;
        int expected;
    } steps[] = {
        {1, "FirstMode", 0},   // truck
        {2, "FirstMode", 1},   // crane
        {3, "FirstMode", 1},   // tower crane: still the crane
        {4, "FirstMode", 3},   // digger
        {3, "FirstMode", 3},   // tower crane after the digger
        {1, "SecondMode", 8},  // huk crane
        {1, "OtherMode", 8},   // unknown mode: unchanged
    };
    // The steps share PreviousNum, so their order matters. Level 3 has no vehicle of its own: it
    // gives 1 right after the crane and 3 right after the digger.
    for (auto& s : steps) {
        SCOPED_TRACE(std::string(s.mode) + " " + std::to_string(s.level));
        EXPECT_EQ(pro->GetVehicleType(s.level, s.mode), s.expected);
        EXPECT_EQ(*Selection::PreviousNum, s.expected);
    }
}

TEST_F(ProControllerTest, TowerCraneLevelOpensTheGarageOnThePreviousVehicle) {
    build(10);
    h.settings().setInt("T_LevelsFirstMode", 3);
    // Level 2 goes first to store the crane, vehicle 1. Level 3 then keeps that number, and the
    // garage has to open on it.
    screen->levelNo = 2;
    screen->NextClickedChoiceMode();
    screen->levelNo = 3;  // tower crane
    screen->NextClickedChoiceMode();
    EXPECT_EQ(garage->currentCar, 1);
    EXPECT_TRUE(garage->Vehicles[1]->activeSelf());
}

TEST_F(ProControllerTest, FirstOneIsKeptAcrossLoadsAndALaterCopyDoesNotReplaceIt) {
    Scenes::define("LevelSelection", [](World& w) {
        auto& o = w.createObject("ProController");
        // The object stays inactive until its level table is filled, so the controller is complete
        // when it is switched on.
        o.setActive(false);
        o.add<ProController>().levelTypeFirstMode = {{VehicleType::Digger}};
        o.setActive(true);
        return success();
    });
    Scenes::define("GamePlay", [](World&) { return success(); });
    h.load("LevelSelection");
    ProController* first = (*ProController::Instance).get();
    ASSERT_NE(first, nullptr);
    h.load("GamePlay");
    // This load builds a second ProController, while Instance must still point to the one from the
    // first load.
    h.load("LevelSelection");
    EXPECT_EQ((*ProController::Instance).get(), first);
    EXPECT_TRUE(*ProController::Instance);  // survived both loads
    h.load("GamePlay");
    EXPECT_EQ(h.world().findAll<ProController>().size(), 1u);  // the copy went with its scene
}

TEST_F(ProControllerTest, CrossClickedLoadsTheLevelThreeSecondsLaterFromTheSelectionOnly) {
    Scenes::define("LevelSelection", [](World& w) {
        w.createObject("ProController").add<ProController>();
        return success();
    });
    Scenes::define("GamePlay", [](World&) { return success(); });
    h.load("LevelSelection");
    ProController::Instance->CrossClicked();
    // 2.9 s and then 0.2 s more bracket the three-second delay: not loaded at 2.9, loaded by 3.1.
    h.runFor(2.9);
    EXPECT_FALSE(Scenes::isLoaded("GamePlay"));
    h.runFor(0.2);
    EXPECT_TRUE(Scenes::isLoaded("GamePlay"));
    ProController::Instance->CrossClicked();  // from "GamePlay": nothing
    h.runFor(4);
    EXPECT_EQ(Scenes::activeName(), "GamePlay");
}

}  // namespace
