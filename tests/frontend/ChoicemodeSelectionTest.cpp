/*
 * Covers ChoicemodeSelection, the screen where a mode and a level are picked: which of them are
 * open, the reward videos that open more, the typed level text, the custom interstitial and the
 * ways out to the garage and the main menu. build(n) opens the screen with n levels, so saved
 * counts, mode flags and Selection statics are set before it. Handlers are then called directly or
 * through UI clicks, and the results are read from widgets, settings and statics. Level numbers
 * start at 1 while cell indices start at 0.
 */
#include "frontend/ChoicemodeSelection.h"

#include <gtest/gtest.h>

#include "SelectionTestScene.h"
#include "monetise/Data_ZT.h"
#include "platform/core/Log.h"
#include "platform/ui/UiDriver.h"
#include "platform/world/Scene.h"
#include "store/Selection.h"

using namespace game;
using namespace plat;

namespace {

// These texts are compared character by character with what the screen types, so they must match
// its wording exactly.
constexpr const char* kLevel1Text = "Drive the dump truck up the site road and park it on the spot.";
constexpr const char* kLevel4Text = "Lift each crate with the forklift onto its green slot by the shed.";

// The fixture inherits the scene, so each test uses h, cells and screen directly. Tests that loop
// over cases use plain TEST instead and build a fresh scene for each case, so that no saved value
// leaks from one to the next.
struct ChoicemodeSelectionTest : ::testing::Test, game::testing::SelectionTestScene {
    int activeVideoMarkers() {
        int n = 0;
        for (auto& c : cells) n += c.video->activeSelf() ? 1 : 0;
        return n;
    }
    // The glow is parented to the anchor of the highlighted cell, so its parent tells which level
    // is highlighted. Level 1 is cells[0].
    bool glowOn(int level) { return glow->transform().parent() == &cells[level - 1].anchor->transform(); }
};

TEST_F(ChoicemodeSelectionTest, FreshInstallOpensLevelOneOfTheFirstModeOnly) {
    build(10);
    EXPECT_EQ(ChoicemodeSelection::instance->totalLevelCount, 10);
    EXPECT_EQ(*Selection::modenum, 0);
    EXPECT_TRUE(screen->ChoiceModeSelection->activeSelf());  // opens on the mode panel
    EXPECT_FALSE(screen->ChoiceLevels->activeSelf());
    EXPECT_TRUE(screen->SecondModeLock->activeSelf());
    EXPECT_TRUE(screen->ThirdModeLock->activeSelf());

    // There are 15 cells but only 10 levels here, so cells 11 to 15 must be inactive and their
    // inner widgets are not looked at.
    for (int level = 1; level <= 15; ++level) {
        SCOPED_TRACE(level);
        const Cell& c = cells[level - 1];
        EXPECT_EQ(c.cell->activeSelf(), level <= 10);
        if (level > 10) continue;
        EXPECT_EQ(c.button->interactable, level == 1);
        EXPECT_EQ(c.lock->activeSelf(), level != 1);
        EXPECT_EQ(c.video->activeSelf(), level == 2);
    }
    EXPECT_TRUE(glowOn(1));
    EXPECT_EQ(glow->get<RectTransform>()->anchoredPosition, Vec2(0, 0));
    EXPECT_EQ(screen->D_levelNo->text, "Level 1");
    h.runFor(4);  // 64 characters at 0.05 s
    EXPECT_EQ(screen->D_Text->text, kLevel1Text);
    EXPECT_EQ(screen->rect->size().x, 4300);
    EXPECT_EQ(screen->rect->size().y, 300);
}

TEST(ChoicemodeSelectionCases, VideoMarkerSitsOnTheFirstLockedLevelOnly) {
    struct Case {
        int unlocked;
        int markedLevel;  // 0: none
    } cases[] = {{1, 2}, {5, 6}, {9, 10}, {10, 0}};
    // With ten levels the marker belongs on level unlocked + 1: 5 open levels mark level 6, and 10
    // open levels leave nothing to mark. Counting the markers over all cells catches a stray
    // second one.
    for (auto [unlocked, marked] : cases) {
        SCOPED_TRACE(unlocked);
        game::testing::SelectionTestScene s;
        s.h.settings().setInt("T_LevelsFirstMode", unlocked);
        s.build(10);
        int markers = 0;
        for (int level = 1; level <= 15; ++level) markers += s.cells[level - 1].video->activeSelf() ? 1 : 0;
        EXPECT_EQ(markers, marked ? 1 : 0);
        if (marked) {
            EXPECT_TRUE(s.cells[marked - 1].video->activeSelf());
        }
        // The highlight starts on the furthest open level.
        EXPECT_EQ(s.glow->transform().parent(), &s.cells[unlocked - 1].anchor->transform());
        EXPECT_EQ(s.cells[unlocked - 1].button->interactable, true);
    }
}

TEST_F(ChoicemodeSelectionTest, LevelVideoOpensTheMarkedLevelAndHighlightsIt) {
    build(10);
    screen->WatchVideoToUnlockLevel(1);  // the marker sits on cell 1 (level 2)
    EXPECT_EQ(*Data_ZT::AdType, 14);
    // The reward has to update three things together: the widgets of the cell, the saved number of
    // open levels and the saved choice. The last two both become 2.
    screen->UnlockLevelOnVideo_Success();

    EXPECT_TRUE(cells[1].button->interactable);
    EXPECT_FALSE(cells[1].lock->activeSelf());
    EXPECT_EQ(h.settings().getInt("T_LevelsFirstMode"), 2);
    EXPECT_EQ(h.settings().getInt("FirstModeC_LevelChoice"), 2);
    EXPECT_EQ(screen->levelNo, 2);
    EXPECT_TRUE(glowOn(2));
    EXPECT_EQ(screen->D_levelNo->text, "Level 2");
    EXPECT_EQ(activeVideoMarkers(), 0);  // the next marker comes with the next start
    EXPECT_TRUE(cells[2].lock->activeSelf());
}

TEST_F(ChoicemodeSelectionTest, UnlockVideosThatEndAfterTheScreenClosedAreKept) {
    build(10);
    screen->WatchVideoToUnlockLevel(1);
    // The screen goes away between the request and its reward, so the reward must write the
    // settings without relying on the screen's widgets.
    h.world().destroyImmediate(screen->object());
    Data_ZT::RewardedAdWatched();
    EXPECT_EQ(h.settings().getInt("T_LevelsFirstMode"), 2);
    EXPECT_EQ(h.settings().getInt("FirstModeC_LevelChoice"), 2);
    // Setting the kind by hand replaces the request for the second mode, whose reward must also
    // work with no screen: it opens the mode with one level.
    Data_ZT::AdType = 19;
    Data_ZT::RewardedAdWatched();
    EXPECT_EQ(h.settings().getInt("SecondModeUnlcoked"), 1);
    EXPECT_EQ(h.settings().getInt("T_LevelsSecondMode"), 1);
}

TEST(ChoicemodeSelectionCases, ModeVideosOpenTheirModeWithOneLevel) {
    struct Case {
        void (ChoicemodeSelection::*request)();
        // A plain function pointer, unlike the member pointer above: the reward handlers are
        // static and can run without a screen.
        void (*reward)();
        int kind;
        // Settings are looked up by exact string, so both keys must match the ones the screen
        // writes letter for letter.
        const char* flag;
        const char* levels;
    } cases[] = {
        {&ChoicemodeSelection::WatchVideoToUnlockSecondMode, &ChoicemodeSelection::UnlockSecondModeOnVideo, 19,
         "SecondModeUnlcoked", "T_LevelsSecondMode"},
        {&ChoicemodeSelection::WatchVideoToUnlockThirdMode, &ChoicemodeSelection::UnlockThirdmodeOnVideo, 20,
         "ThirdModeUnlcoked", "T_LevelsThirdMode"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.flag);
        game::testing::SelectionTestScene s;
        s.build(10);
        (s.screen->*c.request)();
        EXPECT_EQ(*Data_ZT::AdType, c.kind);
        c.reward();
        EXPECT_EQ(s.h.settings().getInt(c.flag), 1);
        EXPECT_EQ(s.h.settings().getInt(c.levels), 1);
        EXPECT_TRUE(s.screen->NextBtn->activeSelf());
        // Both locks are gone in either case, not just the lock of the mode that was opened.
        EXPECT_FALSE(s.screen->SecondModeLock->activeSelf());
        EXPECT_FALSE(s.screen->ThirdModeLock->activeSelf());
        EXPECT_TRUE(s.cells[1].video->activeSelf());  // the current mode's marker is placed again
    }
}

TEST_F(ChoicemodeSelectionTest, OpenModesMoveTheHoverToTheHighestOne) {
    h.settings().setInt("SecondModeUnlcoked", 1);
    h.settings().setInt("ThirdModeUnlcoked", 1);
    build(10);
    EXPECT_FALSE(screen->SecondModeLock->activeSelf());
    EXPECT_FALSE(screen->ThirdModeLock->activeSelf());
    EXPECT_FALSE(screen->Hovers[0]->activeSelf());
    EXPECT_FALSE(screen->Hovers[1]->activeSelf());
    // Hovers is indexed by mode from 0, and only the entry of the highest open mode stays active.
    EXPECT_TRUE(screen->Hovers[2]->activeSelf());
}

TEST(ChoicemodeSelectionCases, CustomInterstitialOnStartsTwoFiveEightWhileAdsOnAndOnline) {
    struct Case {
        int removeAds;
        bool reachable;
        const char* shownOnStarts;  // start numbers 1..9
    } cases[] = {{0, true, "258"}, {1, true, ""}, {0, false, ""}};
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.removeAds) + (c.reachable ? " online" : " offline"));
        std::string shown;
        for (int start = 1; start <= 9; ++start) {
            game::testing::SelectionTestScene s;
            // Building the screen counts the start itself, so start 5 is prepared by storing 4;
            // the screen then stores 5 and shows the interstitial.
            s.h.settings().setInt("CustomInter1", start - 1);  // starts so far
            s.h.settings().setInt("RemoveAds", c.removeAds);
            // This is a static that outlives the scene, so it is set again before each build.
            ChoicemodeSelection::networkReachable = c.reachable;
            s.build(10);
            if (s.screen->CustomInter->activeSelf()) shown += std::to_string(start);
            // The count also goes up when ads are removed or the network is out of reach, so the
            // rhythm of every third start does not depend on either.
            EXPECT_EQ(s.h.settings().getInt("CustomInter1"), start);  // counts every start
        }
        EXPECT_EQ(shown, c.shownOnStarts);
    }
}

TEST_F(ChoicemodeSelectionTest, ChoosingALevelRestartsTheTypingWithItsText) {
    h.settings().setInt("T_LevelsFirstMode", 4);
    // With this flag set the screen opens on the level panel instead of the mode panel.
    Selection::ischoicemode = true;
    build(10);
    EXPECT_TRUE(screen->ChoiceLevels->activeSelf());
    // Lets the level 1 text begin, so that the click below interrupts typing that is still under
    // way.
    h.runFor(0.2);
    ASSERT_FALSE(screen->D_Text->text.empty());

    auto& ui = UiDriver::of(h.world());
    ASSERT_TRUE(ui.click(cells[3].button->object()));  // the control named "4"
    EXPECT_EQ(screen->levelNo, 4);
    EXPECT_TRUE(glowOn(4));
    EXPECT_EQ(screen->D_levelNo->text, "Level 4");
    EXPECT_EQ(screen->D_Text->text, std::string(1, kLevel4Text[0]));  // the first character at once
    EXPECT_EQ(screen->buttonclick->playCount(), 1);
    h.runFor(0.5);
    std::string typed = screen->D_Text->text;
    EXPECT_GT(typed.size(), 1u);
    // rfind with position 0 can match only at the very start, so a result of 0 means the typed
    // text is a prefix of the level 4 text, with no characters of the old one mixed in.
    EXPECT_EQ(std::string(kLevel4Text).rfind(typed, 0), 0u) << typed;
    h.runFor(4);
    EXPECT_EQ(screen->D_Text->text, kLevel4Text);  // the old text never comes back

    // Only four levels are open, so the button of level 5 is not interactable, the click reports
    // false and the choice stays at 4.
    EXPECT_FALSE(ui.click(cells[4].button->object()));  // level 5 is locked
    EXPECT_EQ(screen->levelNo, 4);
}

TEST_F(ChoicemodeSelectionTest, AControlNotNamedWithALevelIsIgnored) {
    Selection::ischoicemode = true;
    build(10);
    // The level is taken from the name of the clicked object. This name holds no number, so the
    // click arrives but changes no level and plays no sound.
    cells[0].button->object().name = "first";
    ASSERT_TRUE(UiDriver::of(h.world()).click(cells[0].button->object()));
    EXPECT_TRUE(Log::contains("not named with a level number"));
    EXPECT_EQ(screen->levelNo, 1);
    EXPECT_EQ(screen->buttonclick->playCount(), 0);
}

TEST_F(ChoicemodeSelectionTest, ConfirmStoresTheLevelAndOpensTheGarageOnItsVehicle) {
    h.settings().setInt("T_LevelsFirstMode", 2);
    build(10);
    // No level was clicked: the screen starts on the furthest open level, 2, and that is what gets
    // confirmed. Vehicles count from 0, so level 2 leads to index 1.
    screen->NextClickedChoiceMode();  // level 2: the crane
    EXPECT_FALSE(screen->ChoiceLevels->activeSelf());
    EXPECT_EQ(h.settings().getInt("FirstModeC_LevelChoice"), 2);
    EXPECT_EQ(*Selection::PreviousNum, 1);
    EXPECT_TRUE(garage->VehicleSelectionPanel->activeSelf());
    EXPECT_TRUE(garage->Vehicles[1]->activeSelf());
    EXPECT_EQ(garage->currentCar, 1);
}

TEST_F(ChoicemodeSelectionTest, LevelCountOfTheLastStartStaysReadableAfterTheScreenIsGone) {
    // The mode name decides modenum: SecondMode gives 1, where a fresh start gives 0.
    Selection::choiceModeName = "SecondMode";
    build(7);
    EXPECT_EQ(*Selection::modenum, 1);
    destroy(screen->object());
    h.frames(1);
    // The instance reference must survive the screen's destruction. The object reports itself
    // destroyed, yet its level count can still be read, so teardown must neither reset the
    // reference nor clear the count.
    ASSERT_TRUE(ChoicemodeSelection::instance->destroyed());
    EXPECT_EQ(ChoicemodeSelection::instance->totalLevelCount, 7);
}

TEST_F(ChoicemodeSelectionTest, BackShowsLoadingAndLeavesForTheMainMenuAfterTwoSeconds) {
    Selection::ischoicemode = true;
    build(10);
    // The scene is defined here so that the delayed change can load it; its builder only reports
    // success.
    Scenes::define("MainMenu", [](World&) { return success(); });
    screen->BackClicked();
    EXPECT_TRUE(screen->loadingonBack->activeSelf());
    // The flag is cleared at once, before the two seconds have passed.
    EXPECT_FALSE(*Selection::ischoicemode);
    h.runFor(1.9);
    EXPECT_FALSE(Scenes::isLoaded("MainMenu"));
    h.runFor(0.2);
    EXPECT_TRUE(Scenes::isLoaded("MainMenu"));
}

TEST_F(ChoicemodeSelectionTest, CountedModeVideoOpensTheModeAtItsCount) {
    build(10);
    auto& s = *screen;
    // The four lists run in parallel and are indexed by mode, so each pass adds one entry to each
    // of them. Every mode asks for 3 videos and its button starts out disabled.
    for (int m = 0; m < 3; ++m) {
        auto& b = child(s.object(), "Mode" + std::to_string(m)).add<Button>();
        b.interactable = false;
        s.Modes.push_back(Ref<Button>(b));
        s.videobtnsforModes.push_back(ref(child(s.object(), "Video" + std::to_string(m))));
        s.numberOfvideo.push_back(3);
        s.watchvideoCount.push_back(Ref<Text>(child(s.object(), "Count" + std::to_string(m)).add<Text>()));
    }
    // Chooses mode 2; each ChoiceModeWatchStatus call after it counts one watched video for that
    // mode. Two calls give 2 / 3 with the button still disabled, and the third opens the mode.
    s.WatchVideoToUnlcok(2);
    s.ChoiceModeWatchStatus();
    s.ChoiceModeWatchStatus();
    EXPECT_EQ(s.watchvideoCount[2]->text, "2 / 3");
    EXPECT_FALSE(s.Modes[2]->interactable);
    s.ChoiceModeWatchStatus();
    EXPECT_TRUE(s.Modes[2]->interactable);
    EXPECT_FALSE(s.videobtnsforModes[2]->activeSelf());
    EXPECT_EQ(h.settings().getInt("videomode2"), 1);
    // On reaching 3 the counter goes back to 0, so the lasting record of the open mode is
    // videomode2 and not the count.
    EXPECT_EQ(h.settings().getInt("ChoiceVideo2"), 0);
    EXPECT_EQ(s.watchvideoCount[2]->text, "0 / 3");
}

}  // namespace
