// The shipped scenes wired together: the start scene's services serve the
// later scenes, the selection screen's sub-panels open and close through their
// controls, and the level's video buttons pay through the ad layer.
#include <gtest/gtest.h>

#include "frontend/CharacterSelection.h"
#include "frontend/ChoicemodeSelection.h"
#include "frontend/ProController.h"
#include "monetise/AdNetwork_ZT.h"
#include "monetise/Data_ZT.h"
#include "monetise/RewardedAdsController.h"
#include "platform/core/Log.h"
#include "platform/data/Assets.h"
#include "platform/data/SceneLoader.h"
#include "platform/testing/Harness.h"
#include "platform/ui/UiDriver.h"
#include "platform/world/Scene.h"
#include "play/AnalyticsEvent.h"
#include "play/GamePlayScript.h"
#include "sound/SoundManager.h"

using namespace game;
using namespace plat;
using plat::testing::Harness;

namespace {

// Every test begins in the shipped Start scene and opens later scenes in the same harness, so
// objects that outlive a scene load can be seen at work in the next one. Controls are pressed by
// their path in the scene, which ties these tests to the authored object names.
struct FrontDoorTest : ::testing::Test {
    Harness h;
    static constexpr const char* kGarage = "UI/Canvas/VehicleSelectionPanel/Garage_UI/";

    void SetUp() override {
        auto assets = Assets::create(GB_SOURCE_ASSETS);
        ASSERT_TRUE(assets->addOverlay(GB_FIXTURE_ASSETS).ok());  // TestSelection
        // The asset set, with its overlay already added, and the scene loader must both be in
        // place before the first load, which finds its scene through them.
        Assets::setCurrent(assets);
        SceneLoader::install(assets);
        h.load("Start");
        h.frames(1);
        // The last log line is printed as the likely reason for a failed load. The empty check
        // comes first because back() on an empty list is undefined.
        ASSERT_TRUE(Scenes::isLoaded("Start")) << (Log::lines().empty() ? "" : Log::lines().back());
    }
    void open(const std::string& scene) {
        h.load(scene);
        h.frames(1);
        ASSERT_TRUE(Scenes::isLoaded(scene)) << (Log::lines().empty() ? "" : Log::lines().back());
    }
    bool click(const std::string& path) { return UiDriver::of(h.world()).click(h.at(path)); }
    // Looks at the whole parent chain, so a control that is switched on inside a hidden panel
    // counts as not showing.
    bool active(const std::string& path) { return h.at(path).activeInHierarchy(); }
};

TEST_F(FrontDoorTest, StartServicesOutliveTheLoadAndTheSelectionTablesWin) {
    ASSERT_TRUE(*RewardedAdsController::Instance);
    ASSERT_TRUE(*AnalyticsEvent::instance);
    ASSERT_NE(SoundManager::Instance(), nullptr);
    EXPECT_NE(h.world().findFirst<Data_ZT>(), nullptr);
    EXPECT_NE(h.world().findFirst<AdNetwork_ZT>(), nullptr);
    EXPECT_FALSE(*ProController::Instance) << "the start scene must not hold the first ProController";

    open("LevelSelection");
    // The static pointers were filled in Start, so this asks whether the very same objects came
    // through the scene change, not whether new ones took their place.
    EXPECT_FALSE(RewardedAdsController::Instance->destroyed());
    EXPECT_FALSE(AnalyticsEvent::instance->destroyed());
    // Instance was still empty after Start, so the controller found here arrived with
    // LevelSelection, and the tables read below are that scene's.
    ASSERT_TRUE(*ProController::Instance);
    EXPECT_EQ(ProController::Instance->levelTypeFirstMode.size(), 10);
    EXPECT_EQ(ProController::Instance->GetVehicleType(2, "FirstMode"), 3);  // level 2: the digger
}

TEST_F(FrontDoorTest, ClassicListAndHeroPanelOpenAndReturn) {
    open("LevelSelection");
    ASSERT_TRUE(click("UI/Canvas/ChoiceModeSelection/Classic"));
    EXPECT_TRUE(active("UI/Canvas/ClassicList"));
    EXPECT_FALSE(active("UI/Canvas/ChoiceModeSelection"));
    h.frames(1);
    EXPECT_EQ(h.at("UI/Canvas/ClassicList/Description/Caption").get<Text>()->text, "Level 1");
    ASSERT_TRUE(click("UI/Canvas/ClassicList/Back"));
    EXPECT_FALSE(active("UI/Canvas/ClassicList"));
    EXPECT_TRUE(active("UI/Canvas/ChoiceModeSelection"));
    // Back has to swap panels inside the scene, not leave it for another one.
    EXPECT_TRUE(Scenes::isLoaded("LevelSelection"));

    // Into the garage on level 1, then the heroes and back.
    ASSERT_TRUE(click("UI/Canvas/ChoiceModeSelection/FirstMode"));
    ASSERT_TRUE(click("UI/Canvas/ChoiceModeSelection/Next"));
    h.frames(2);
    ASSERT_TRUE(click("UI/Canvas/ChoiceLevels/Play"));
    ASSERT_TRUE(active("UI/Canvas/VehicleSelectionPanel"));
    ASSERT_TRUE(click(std::string(kGarage) + "Heroes"));
    EXPECT_FALSE(active("UI/Canvas/VehicleSelectionPanel"));
    // The truck stands under Garage and not under the UI canvas, so hiding the panel alone would
    // leave it showing behind the heroes. The way back must switch it on again too.
    EXPECT_FALSE(active("Garage/SelectionVehicles/Turntable/Truck"));
    ASSERT_TRUE(active("UI/Canvas/HeroPanel"));
    h.frames(1);
    EXPECT_TRUE(active("UI/Canvas/HeroPanel/Turntable/Titan"));
    ASSERT_TRUE(click("UI/Canvas/HeroPanel/Back"));
    EXPECT_FALSE(active("UI/Canvas/HeroPanel"));
    EXPECT_TRUE(active("UI/Canvas/VehicleSelectionPanel"));
    EXPECT_TRUE(active("Garage/SelectionVehicles/Turntable/Truck"));
}

TEST_F(FrontDoorTest, LevelVideoButtonsAskForTheirKinds) {
    h.settings().setInt("FirstModeC_LevelChoice", 1);
    open("GamePlay");
    struct Case {
        const char* control;
        const char* parent;
        int kind;
    } cases[] = {{"CompleteDialog/doubleCoins", "CompleteDialog", 11},
                 {"FailDialog/Skip", "FailDialog", 12},
                 {"HUD/VideoBtnForHero", "HUD/VideoBtnForHero", 15}};
    for (auto c : cases) {
        SCOPED_TRACE(c.control);
        // The kind is static and would keep the value of the case before; cleared to 0, it can
        // only match if this click set it.
        Data_ZT::AdType = 0;
        // The panel is switched on by hand, with no level played to its end. The hero button has
        // no dialog around it, so its own path stands in the parent column.
        h.at(std::string("UI/MainCanvas/") + c.parent).setActive(true);
        ASSERT_TRUE(click(std::string("UI/MainCanvas/") + c.control));
        EXPECT_EQ(*Data_ZT::AdType, c.kind);
        h.at(std::string("UI/MainCanvas/") + c.parent).setActive(false);
    }
}

TEST_F(FrontDoorTest, DoubleCashVideoPaysTheLevelAgain) {
    h.settings().setInt("FirstModeC_LevelChoice", 1);
    h.settings().setInt("Cash", 100);
    h.runFor(2);  // the start-up video loads
    ASSERT_TRUE(AdNetwork_ZT::IsRewardedLoaded());
    h.load("TestSelection");
    // Has to happen between the two loads: the object exists once TestSelection is open, and the
    // instance must be set before GamePlay starts.
    ChoicemodeSelection::instance = Keep<ChoicemodeSelection>(*h.at("Selection").get<ChoicemodeSelection>());
    open("GamePlay");
    GamePlayScript::instance->GameStartFun();
    h.runFor(10);
    GamePlayScript::instance->ShowGameComplete();
    ASSERT_EQ(h.settings().getInt("Cash"), 100 + 2010);
    // The waits give the end of the level time to bring up first the continue button and then the
    // dialog with the video button.
    h.runFor(6);
    ASSERT_TRUE(click("UI/MainCanvas/ContinueBtn"));
    h.runFor(1.5);
    ASSERT_TRUE(click("UI/MainCanvas/CompleteDialog/doubleCoins"));
    h.runFor(4);  // a simulated video runs 3 s
    // The video pays the level's 2010 a second time on top of the starting 100, so the balance is
    // 4120. The dialog's text leaves out the starting cash and shows 2 x 2010 = 4020.
    EXPECT_EQ(h.settings().getInt("Cash"), 100 + 2 * 2010);
    EXPECT_EQ(h.at("UI/MainCanvas/CompleteDialog/TotalCoinsText").get<Text>()->text, "4020");
}

}  // namespace
