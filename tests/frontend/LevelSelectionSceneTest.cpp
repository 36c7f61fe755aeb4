// The authored "LevelSelection" scene file: it loads, starts on a fresh
// install as the screen should, and its controls take a player through the
// mode panel, the grid and the garage's buy flow.
#include <gtest/gtest.h>

#include "frontend/ChoicemodeSelection.h"
#include "frontend/ProController.h"
#include "frontend/VehicleSelectionScript.h"
#include "monetise/Data_ZT.h"
#include "monetise/RewardedAdsController.h"
#include "platform/core/Log.h"
#include "platform/data/Assets.h"
#include "platform/data/SceneLoader.h"
#include "platform/testing/Harness.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDriver.h"
#include "platform/world/Scene.h"
#include "sound/SoundManager.h"
#include "store/Selection.h"

using namespace game;
using namespace plat;
using plat::testing::Harness;

namespace {

// Runs the tests against the scene file from the source assets, so the paths below must match the
// object names in it. Loading is left to open() instead of SetUp(), which lets a test write
// settings such as Cash before the screen first reads them.
struct LevelSelectionSceneTest : ::testing::Test {
    Harness h;
    static constexpr const char* kGrid = "UI/Canvas/ChoiceLevels/Scroll/Content/";
    static constexpr const char* kGarage = "UI/Canvas/VehicleSelectionPanel/Garage_UI/";

    void SetUp() override {
        auto assets = Assets::create(GB_SOURCE_ASSETS);
        Assets::setCurrent(assets);
        SceneLoader::install(assets);
        // The start scene's services, which survive the load.
        auto& music = h.object("MenuMusic").add<AudioSource>();
        music.clip = std::make_shared<AudioClip>(AudioClip{"menu", 30.f});
        // The music source becomes a child of the manager that refers to it, so the two stay in
        // one hierarchy when the scene changes.
        h.spawn<SoundManager>("SoundManager", [&](SoundManager& s) {
            s.object().add<AudioSource>();
            s.MainMenuSound = Ref<AudioSource>(music);
            music.object().transform().setParent(&s.transform());
        });
        // The ads controller is registered as the instance by hand and kept explicitly, because
        // the scene under test is loaded after it is spawned.
        auto& ads = h.spawn<RewardedAdsController>("Ads");
        RewardedAdsController::Instance = Keep<RewardedAdsController>(ads);
        keepAcrossLoads(ads.object());
    }
    // The ASSERT here ends only this helper, not the test that called it. The last log line goes
    // into the failure message, since that is where a loading problem is likely to be named.
    void open() {
        h.load("LevelSelection");
        h.frames(1);
        ASSERT_TRUE(Scenes::isLoaded("LevelSelection")) << (Log::lines().empty() ? "" : Log::lines().back());
    }
    // Goes through the UI driver and returns whether the control took the tap, so a locked control
    // gives false. The path is looked up on each call, which keeps it valid after a reload has
    // replaced the objects.
    bool click(const std::string& path) { return UiDriver::of(h.world()).click(h.at(path)); }
    // True only when the object and all its parents are on. A cell inside a hidden panel gives
    // false here even if its own flag is set.
    bool active(const std::string& path) { return h.at(path).activeInHierarchy(); }
};

TEST_F(LevelSelectionSceneTest, FreshInstallShowsTheModePanelWithTheLaterModesLocked) {
    open();
    EXPECT_EQ(ChoicemodeSelection::instance->totalLevelCount, 10);
    EXPECT_TRUE(active("UI/Canvas/ChoiceModeSelection"));
    EXPECT_FALSE(active("UI/Canvas/ChoiceLevels"));
    EXPECT_TRUE(active("UI/Canvas/ChoiceModeSelection/SecondMode/SecondModeLock"));
    EXPECT_TRUE(active("UI/Canvas/ChoiceModeSelection/ThirdMode/ThirdModeLock"));
    // The grid's panel is hidden at this point, so the cells are read through activeSelf(), their
    // own flag, and not through active().
    EXPECT_TRUE(h.at(std::string(kGrid) + "2/Video").activeSelf());
    EXPECT_TRUE(h.at(std::string(kGrid) + "2/Lock").activeSelf());
    // The scene holds a cell past the ten levels in use, and it has to be switched off.
    EXPECT_FALSE(h.at(std::string(kGrid) + "11").activeSelf());
    EXPECT_TRUE(h.world().findPath("UI/Canvas/HeroPanel") != nullptr);
    EXPECT_EQ(ProController::Instance->levelTypeFirstMode.size(), 10);
    EXPECT_EQ(ProController::Instance->levelTypeSecondMode.size(), 10);
    EXPECT_EQ(ProController::Instance->levelTypeThirdMode.size(), 10);
    EXPECT_EQ(VehicleSelectionScript::instance->totalVehicles, 13);
}

TEST_F(LevelSelectionSceneTest, ModeGridGarageAndBuyingThroughTheControls) {
    // Must be stored before open(). With exactly 2000 the purchase is just possible and leaves 0,
    // so this also covers the case where cash equals the price.
    h.settings().setInt("Cash", 2000);  // exactly the truck's price
    open();
    ASSERT_TRUE(click("UI/Canvas/ChoiceModeSelection/FirstMode"));
    EXPECT_TRUE(active("UI/Canvas/ChoiceModeSelection/Next"));
    ASSERT_TRUE(click("UI/Canvas/ChoiceModeSelection/Next"));  // reloads on the grid
    // The reload replaces the scene's objects, so frames have to pass before the grid is looked
    // up.
    h.frames(2);
    ASSERT_TRUE(active("UI/Canvas/ChoiceLevels"));
    EXPECT_TRUE(click(std::string(kGrid) + "1"));
    EXPECT_FALSE(click(std::string(kGrid) + "2"));  // locked
    ASSERT_TRUE(click("UI/Canvas/ChoiceLevels/Play"));
    EXPECT_EQ(h.settings().getInt("FirstModeC_LevelChoice"), 1);
    EXPECT_EQ(*Selection::PreviousNum, 0);  // level 1: the truck
    ASSERT_TRUE(active("UI/Canvas/VehicleSelectionPanel"));
    EXPECT_TRUE(active("Garage/SelectionVehicles/Turntable/Truck"));
    EXPECT_EQ(h.at(std::string(kGarage) + "Price").get<Text>()->text, "2000");

    // Buy only opens the dialog; Yes makes the purchase. The balance goes from 2000 to 0 and
    // vehicle 0 is stored as owned.
    ASSERT_TRUE(click(std::string(kGarage) + "Buy"));
    ASSERT_TRUE(click(std::string(kGarage) + "BuyDialog/Yes"));
    EXPECT_EQ(h.settings().getInt("Cash"), 0);
    EXPECT_EQ(h.settings().getInt("Vehicle0Status"), 1);
    ASSERT_TRUE(click(std::string(kGarage) + "SelectPro"));
    EXPECT_EQ(h.settings().getInt("PremiumVehicle"), 1);
    EXPECT_TRUE(*Selection::isProVehicle);
    EXPECT_TRUE(active("UI/Canvas/LoadingFreeMode"));
}

// AdType serves as the probe for a requested video. It is set to 0, must still be 0 after the
// question opens and after NotNow, and becomes 20 only when Watch is pressed for the third mode.
TEST_F(LevelSelectionSceneTest, ALockedModeAsksBeforeItsVideo) {
    open();
    Data_ZT::AdType = 0;
    ASSERT_TRUE(click("UI/Canvas/ChoiceModeSelection/SecondMode/SecondModeLock"));
    EXPECT_TRUE(active("UI/Canvas/ChoiceModeSelection/SecondModeAsk"));
    EXPECT_EQ(*Data_ZT::AdType, 0);  // nothing asked for yet
    ASSERT_TRUE(click("UI/Canvas/ChoiceModeSelection/SecondModeAsk/Panel/NotNow"));
    EXPECT_FALSE(active("UI/Canvas/ChoiceModeSelection/SecondModeAsk"));
    EXPECT_EQ(*Data_ZT::AdType, 0);
    ASSERT_TRUE(click("UI/Canvas/ChoiceModeSelection/ThirdMode/ThirdModeLock"));
    ASSERT_TRUE(click("UI/Canvas/ChoiceModeSelection/ThirdModeAsk/Panel/Watch"));
    EXPECT_FALSE(active("UI/Canvas/ChoiceModeSelection/ThirdModeAsk"));
    EXPECT_EQ(*Data_ZT::AdType, 20);
}

TEST_F(LevelSelectionSceneTest, TheGaragesDialogsAreModal) {
    open();
    ASSERT_TRUE(click("UI/Canvas/ChoiceModeSelection/FirstMode"));
    ASSERT_TRUE(click("UI/Canvas/ChoiceModeSelection/Next"));
    h.frames(2);
    // No cell is tapped first: Play works with the level the grid has already chosen.
    ASSERT_TRUE(click("UI/Canvas/ChoiceLevels/Play"));
    ASSERT_TRUE(click(std::string(kGarage) + "Buy"));  // no cash: the shortage dialog
    ASSERT_TRUE(active(std::string(kGarage) + "NotEnoughCash"));
    UiDriver& ui = UiDriver::of(h.world());
    SceneObject& dialog = h.at(std::string(kGarage) + "NotEnoughCash");
    // Takes the centre of each garage control and asks what a tap there would hit. Every answer
    // must be the shortage dialog or something inside it, or the control beneath could still be
    // used.
    for (const char* under : {"Standard", "Buy", "VideoCash", "Back", "Acceleration"}) {
        Rect r = h.at(std::string(kGarage) + under).get<RectTransform>()->screenRect();
        SceneObject* hit = ui.hitTest({r.x + r.width / 2, r.y + r.height / 2});
        bool inDialog = false;
        // Climbs from the hit object to the root looking for the dialog. A tap that hits nothing
        // skips the loop and leaves inDialog false, so a gap in the dialog's cover fails as well.
        for (SceneObject* o = hit; o; o = o->transform().parent() ? &o->transform().parent()->object() : nullptr)
            inDialog = inDialog || o == &dialog;
        EXPECT_TRUE(inDialog) << under << " takes the tap: " << (hit ? hit->path() : "nothing");
    }
}

}  // namespace
