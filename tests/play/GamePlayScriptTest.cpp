/*
 * Drives the level controller through a level's life, from briefing and countdown to completion,
 * failure, skip, pause and the move to another scene. A test typically builds a LevelFixture with
 * the level, mode, cash and limits it needs, starts play, calls the operation behind a control,
 * then steps frames and reads the result from UI objects, stored settings or the analytics log.
 * Some of the controller's state is static, such as the time left and the completion flag, and
 * tests set the time only after play has started, since starting loads the level's limit.
 */
#include "play/GamePlayScript.h"

#include <gtest/gtest.h>

#include <memory>

#include "GamePlayScriptTest.h"
#include "monetise/Data_ZT.h"
#include "monetise/RewardedAdsController.h"
#include "platform/audio/Listener.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/services/AppInfo.h"
#include "platform/time/Time.h"
#include "platform/world/Scene.h"
#include "play/TimeUpScript.h"
#include "store/DatabaseManager.h"
#include "store/Selection.h"

using namespace game;
using namespace plat;
using game::testing::LevelFixture;
using game::testing::LevelOptions;

namespace {
// The step has to match the frame length of the harness. 1/64 is exact in binary, so 64 frames add
// up to exactly one second and the clock can be compared with EXPECT_EQ.
constexpr double kFrame = 1.0 / 64;

// Adding 0.5 before the cast rounds to the nearest frame: 1.5 s gives 96.5, cut to 96. Tests
// subtract one frame from the result to look just before an event is due.
int framesFor(double seconds) { return static_cast<int>(seconds / kFrame + 0.5); }

// Registers small stand-alone scenes under the names the controller moves to, so that a test can
// follow a scene change to its end without the real assets.
void defineTargetScenes() {
    for (const char* name : {"GamePlay", "LevelSelection", "MainMenu", "GameEnv"})
        Scenes::define(name, [name](World& w) {
            // The marker proves that the scene was really built and not just recorded as loaded.
            // The lambda copies a pointer to a string literal, which stays valid however late the
            // scene is built.
            w.createObject(std::string(name) + "Marker");
            return success();
        });
}
}  // namespace

// The fraction is dropped before the split into minutes and seconds: 125.7 becomes 125, which is 2
// minutes and 5 seconds, padded to 05. Rounding would turn 59.99 into a full minute.
TEST(GamePlayScriptTest, ToMinuteSecondsTruncatesAndPadsTheSeconds) {
    struct Case {
        float time;
        const char* text;
    };
    for (auto c : {Case{125.7f, "2 : 05"}, Case{60.f, "1 : 00"}, Case{9.f, "0 : 09"}, Case{0.f, "0 : 00"},
                   Case{59.99f, "0 : 59"}, Case{600.f, "10 : 00"}, Case{70.f, "1 : 10"}})
        EXPECT_EQ(GamePlayScript::ToMinuteSeconds(c.time), c.text) << c.time;
}

TEST(GamePlayScriptTest, FirstFrameShowsTheBriefingWithTheLevelsLimit) {
    LevelFixture f;
    auto& gp = f.spawn();
    // The static instance is in place right after spawning, before a frame has run, so other code
    // can reach the controller that early.
    EXPECT_EQ((*GamePlayScript::instance).get(), &gp);
    f.h.frames(1);
    EXPECT_EQ(f.text("levelText"), "Level3");
    EXPECT_EQ(gp.totalTime, 600.f);
    EXPECT_EQ(*GamePlayScript::currentTime, 600.f);
    // The index counts from zero while the label and the analytics text count from one, so level 3
    // is stored here as 2.
    EXPECT_EQ(gp.currentLevel, 2);
    EXPECT_FALSE(*GamePlayScript::GameStart);
    EXPECT_FLOAT_EQ(Listener::volume(), 0.7f);
    ASSERT_EQ(f.h.analytics().events.size(), 1u);
    EXPECT_EQ(f.h.analytics().events[0].status, Analytics::Status::Start);
    // The mode name and the word Level are joined without a space; the completion event uses the
    // same form.
    EXPECT_EQ(f.h.analytics().events[0].text, "Mode FirstModeLevel 3");

    // Briefing: the limit shows, and the clock does not run until the player starts.
    EXPECT_EQ(f.text("TimeText"), "10 : 00");
    f.h.frames(64);
    EXPECT_EQ(*GamePlayScript::currentTime, 600.f);
    EXPECT_FALSE(f.active("Controls"));
    gp.GameStartFun();
    EXPECT_TRUE(f.active("Controls"));
    f.h.frames(64);
    EXPECT_EQ(*GamePlayScript::currentTime, 599.f);
    EXPECT_EQ(f.text("TimeText"), "9 : 59");
}

// Level 11 needs index 10, which the fixture's default limits do not have. The fault is logged and
// the test goes on; the label is still set, so the failed lookup does not take it away.
TEST(GamePlayScriptTest, ALevelNumberPastTheTableIsAFaultNotACrash) {
    LevelFixture f(LevelOptions{.level = 11});
    f.spawn();
    f.h.frames(1);
    EXPECT_TRUE(Log::contains("fault:"));
    EXPECT_EQ(f.text("levelText"), "Level11");
}

// 600 s limit finished with 474.4 s left: 125 s used, pay 2125; double cash makes 4250 in all.
TEST(GamePlayScriptTest, CompletionPaysTwoThousandPlusTheSecondsUsedAndDoubleCashDoublesIt) {
    LevelFixture f(LevelOptions{.cash = 100});
    auto& gp = f.startPlaying();
    // Set after play has started, because starting puts the level's full limit into this field.
    // The seconds used are 600 - 474.4 = 125.6, cut to 125.
    GamePlayScript::currentTime = 474.4f;
    gp.ShowGameComplete();
    EXPECT_EQ(f.text("CashText"), "2000");
    EXPECT_EQ(f.text("CompleteTimeText"), "125");
    EXPECT_EQ(f.text("TotalCoinsText"), "2125");
    EXPECT_EQ(f.cash(), 100 + 2125);
    EXPECT_TRUE(*GamePlayScript::GameComplete);

    // Doubling adds the same pay once more instead of multiplying the balance: 100 + 2125 + 2125 =
    // 4350. The text shows the pay alone, 4250.
    gp.DoubleCashReward();
    EXPECT_EQ(f.text("TotalCoinsText"), "4250");
    EXPECT_EQ(f.cash(), 100 + 4250);
    EXPECT_FALSE(f.ui("doubleCoins").get<Button>()->interactable);

    // The clock has stopped.
    f.h.frames(64);
    EXPECT_EQ(*GamePlayScript::currentTime, 474.4f);
}

TEST(GamePlayScriptTest, RewardsThatEndAfterTheLevelClosedAreStillPaid) {
    LevelFixture f(LevelOptions{.level = 3, .cash = 100});
    f.h.settings().setInt("T_LevelsFirstMode", 5);
    auto& gp = f.startPlaying();
    GamePlayScript::currentTime = 474.4f;
    gp.ShowGameComplete();  // 2125
    // From here on gp refers to a destroyed component and must not be used. The rewards below have
    // to be paid from state that outlives the controller.
    f.h.world().destroyImmediate(gp.object());
    Data_ZT::AdType = 11;  // double cash
    Data_ZT::RewardedAdWatched();
    EXPECT_EQ(f.cash(), 100 + 4250);
    Data_ZT::RewardedAdWatched();  // a stale repeat doubles nothing more
    EXPECT_EQ(f.cash(), 100 + 4250);
    Data_ZT::AdType = 10;  // the in-level vehicle video
    Data_ZT::RewardedAdWatched();
    EXPECT_EQ(f.h.settings().getInt("Vehicle5Status"), 1);
    Data_ZT::AdType = 12;  // skip: level 5 is the furthest open, now 6
    // The level just played was 3, below the furthest open one, so skipping it would open nothing.
    // Storing 5 makes the current level equal to the counter, which is what lets it rise to 6.
    DatabaseManager::SetLevelNo(5, "FirstMode");
    Data_ZT::RewardedAdWatched();
    EXPECT_EQ(f.h.settings().getInt("T_LevelsFirstMode"), 6);
}

TEST(GamePlayScriptTest, CompletionTearsDownTheLevelAndShowsBannerThenFinalView) {
    LevelFixture f;
    auto& gp = f.startPlaying();
    f.h.frames(10);
    gp.ShowGameComplete();
    EXPECT_TRUE(f.ui("GameCompleteSound").get<AudioSource>()->playing());
    EXPECT_FALSE(f.music->playing());
    EXPECT_FALSE(f.vehicleSound->activeSelf());
    EXPECT_FALSE(f.active("Controls"));
    EXPECT_FALSE(f.active("Map"));
    EXPECT_FALSE(f.active("MapCam"));
    // The first event is the start of the level, so the completion is the second one, at index 1.
    ASSERT_EQ(f.h.analytics().events.size(), 2u);
    EXPECT_EQ(f.h.analytics().events[1].status, Analytics::Status::Complete);
    EXPECT_EQ(f.h.analytics().events[1].text, "Mode FirstModeLevel 3");

    // Stops one frame short of three seconds, 191 frames, to show that the banner is not early;
    // the next single frame then pins the exact moment.
    f.h.frames(framesFor(3) - 1);
    EXPECT_FALSE(f.active("completeImg"));
    f.h.frames(1);  // 3 s: the banner
    EXPECT_TRUE(f.active("completeImg"));
    f.h.frames(framesFor(2) - 1);
    EXPECT_FALSE(f.active("FinalPoint"));
    f.h.frames(1);  // 2 s more: the final view
    EXPECT_TRUE(f.active("FinalPoint"));
    EXPECT_FALSE(f.active("CarCam"));
    EXPECT_FALSE(f.active("completeImg"));
    EXPECT_TRUE(f.active("ContinueBtn"));

    // The continue control opens the dialog 1 s later.
    gp.ShowAdGameComplete();
    f.h.frames(framesFor(1));
    EXPECT_TRUE(f.active("CompleteDialog"));
}

TEST(GamePlayScriptTest, CompletionRequestedTwicePaysOnceAndTheDialogShowsThePay) {
    LevelFixture f(LevelOptions{.level = 3});
    f.h.settings().setInt("T_LevelsFirstMode", 3);
    auto& gp = f.startPlaying();
    GamePlayScript::currentTime = 590.f;  // 10 s used
    gp.ShowGameComplete();
    f.h.frames(framesFor(1));  // the second request comes a moment later, one second more used
    gp.ShowGameComplete();
    // With 10 s used the pay is 2010. A second payment would bring the cash to at least 4010, and
    // a second unlock would move the counter from 3 to 5.
    EXPECT_EQ(f.cash(), 2010);
    EXPECT_EQ(f.text("TotalCoinsText"), "2010");
    EXPECT_EQ(f.h.settings().getInt("T_LevelsFirstMode"), 4);
    // The banner steps of the first request run once.
    f.h.frames(framesFor(2));
    EXPECT_TRUE(f.active("completeImg"));
}

TEST(GamePlayScriptTest, TimeUpThenFailedShowsOneDialogAtATime) {
    LevelFixture f(LevelOptions{.level = 1, .limits = {90}});
    f.startPlaying();
    // 90 - 31 leaves 59 s, under the 60 s mark at which the offer opens.
    f.h.frames(framesFor(31));  // below a minute: the offer shows
    ASSERT_TRUE(f.active("TimeUpDialouge"));
    // The clock runs out at 90 s and this ends at 91 s, so the failure image has been up for about
    // one second. The fail dialog is due three seconds after the failure, which the next wait
    // covers.
    f.h.frames(framesFor(60));  // ignored until the time is out
    EXPECT_TRUE(f.active("failedImg"));
    EXPECT_FALSE(f.active("TimeUpDialouge"));
    f.h.frames(framesFor(3));
    EXPECT_TRUE(f.active("FailDialog"));
    EXPECT_FALSE(f.active("TimeUpDialouge"));
}

// Finishing raises the mode's counter when the level equals it, the level was played from the grid
// and the count leaves room. Opening the next mode at level 10 is separate from that: with a count
// of 10 the counter stays at 10, yet the second mode opens.
TEST(GamePlayScriptTest, UnlockingFollowsTheFurthestOpenLevel) {
    struct Case {
        const char* mode;
        int level, unlocked, count;
        bool choiceMode;
        int unlockedAfter, second, third;
    };
    const Case cases[] = {
        {"FirstMode", 10, 10, 20, true, 11, 1, 0},  // level 10 opens the second mode
        {"FirstMode", 9, 10, 20, true, 10, 0, 0},   // an earlier level changes nothing
        {"FirstMode", 3, 3, 20, true, 4, 0, 0},     {"FirstMode", 20, 20, 20, true, 20, 0, 0},  // the mode's last level
        {"FirstMode", 10, 10, 10, true, 10, 1, 0},  // level 10 is the last: the mode opens, the count stays
        {"SecondMode", 10, 10, 20, true, 11, 0, 1}, {"ThirdMode", 10, 10, 20, true, 11, 0, 0},
        {"FirstMode", 3, 3, 20, false, 3, 0, 0},  // not from the level grid
        {"FirstMode", 1, 0, 20, true, 2, 0, 0},   // unset count reads 1
    };
    for (const auto& c : cases) {
        LevelFixture f(LevelOptions{.mode = c.mode, .level = c.level, .totalLevelCount = c.count});
        // A row with 0 leaves the key unwritten, to cover a player who has no stored progress; the
        // counter then reads as 1, so finishing level 1 gives 2.
        if (c.unlocked > 0) f.h.settings().setInt(std::string("T_Levels") + c.mode, c.unlocked);
        auto& gp = f.startPlaying();
        // Set after play has started and before completion, so that the row's value is the one
        // completion sees.
        Selection::ischoicemode = c.choiceMode;
        gp.ShowGameComplete();
        SCOPED_TRACE(std::string(c.mode) + " level " + std::to_string(c.level));
        EXPECT_EQ(f.h.settings().getInt(std::string("T_Levels") + c.mode, 1), c.unlockedAfter);
        EXPECT_EQ(f.h.settings().getInt("SecondModeUnlcoked"), c.second);
        EXPECT_EQ(f.h.settings().getInt("ThirdModeUnlcoked"), c.third);
    }
}

// The price is 500 and the boundary is inclusive: 500 buys the extension and leaves 0, 499 is
// refused. A refusal changes neither cash nor clock and leaves the offer open.
TEST(GamePlayScriptTest, CashExtensionNeedsFiveHundred) {
    struct Case {
        int cash;
        bool extended;
        int cashAfter;
    };
    for (auto c : {Case{499, false, 499}, Case{500, true, 0}, Case{2000, true, 1500}}) {
        SCOPED_TRACE(c.cash);
        LevelFixture f(LevelOptions{.cash = c.cash});
        auto& gp = f.startPlaying();
        GamePlayScript::currentTime = 61.f;
        // 96 frames take the clock from 61 to 59.5, which crosses 60 and opens the dialog in the
        // normal way.
        f.h.frames(framesFor(1.5));  // the dialog is up
        ASSERT_TRUE(f.active("TimeUpDialouge"));
        float before = *GamePlayScript::currentTime;
        gp.Add10Minutes();
        EXPECT_EQ(f.cash(), c.cashAfter);
        if (c.extended) {
            // The extension is 300 s, five minutes, whatever the method's name says: 59.5 becomes
            // 359.5.
            EXPECT_EQ(*GamePlayScript::currentTime, before + 300);
            EXPECT_EQ(f.text("CashText"), std::to_string(c.cashAfter));
            EXPECT_FALSE(f.active("TimeUpDialouge"));
            // Clearing this flag re-arms the offer, so that it can open again when the longer
            // countdown comes back to 60 s.
            EXPECT_FALSE(gp.lessTime);
            EXPECT_FALSE(f.active("NoCashimage"));
        } else {
            EXPECT_EQ(*GamePlayScript::currentTime, before);
            EXPECT_TRUE(f.active("TimeUpDialouge"));
            EXPECT_TRUE(f.active("NoCashimage"));
            f.h.frames(framesFor(1.5));
            EXPECT_FALSE(f.active("NoCashimage"));
        }
    }
}

TEST(GamePlayScriptTest, TimeUpDialogShowsOncePerCountdownAndAgainAfterAnExtension) {
    LevelFixture f(LevelOptions{.level = 1, .limits = {120}});
    auto& gp = f.startPlaying();
    // 3839 frames leave 60 s and one frame on the clock. The next frame reaches exactly 60, and
    // the offer opens there, so the limit is inclusive.
    f.h.frames(framesFor(60) - 1);
    EXPECT_FALSE(f.active("TimeUpDialouge"));
    f.h.frames(1);  // 60 s left
    EXPECT_TRUE(f.active("TimeUpDialouge"));
    // Closed by hand: it does not come back in this countdown, and the clock runs behind it.
    f.ui("TimeUpDialouge").setActive(false);
    f.h.frames(framesFor(10));
    EXPECT_FALSE(f.active("TimeUpDialouge"));
    EXPECT_EQ(*GamePlayScript::currentTime, 50.f);

    gp.Add10MintsOnVideo();  // 350 s left, re-armed
    EXPECT_EQ(*GamePlayScript::currentTime, 350.f);
    // 350 - 290 = 60, so the offer is due again at the same mark, and again not one frame sooner.
    f.h.frames(framesFor(290) - 1);
    EXPECT_FALSE(f.active("TimeUpDialouge"));
    f.h.frames(1);
    EXPECT_TRUE(f.active("TimeUpDialouge"));
}

TEST(GamePlayScriptTest, ALimitOfSixtySecondsShowsTheDialogInTheFirstCountedFrame) {
    LevelFixture f(LevelOptions{.level = 1, .limits = {60}});
    f.startPlaying();
    EXPECT_FALSE(f.active("TimeUpDialouge"));
    f.h.frames(1);
    EXPECT_TRUE(f.active("TimeUpDialouge"));
}

TEST(GamePlayScriptTest, TheDialogShowsItsVideoControl) {
    LevelFixture f;
    f.startPlaying();
    auto& video = f.h.object("VideoBtn", &f.ui("TimeUpDialouge").transform());
    // Switched off first, so that the check at the end proves that opening the dialog turned it
    // on.
    video.setActive(false);
    auto& dialog = f.ui("TimeUpDialouge");
    auto& tu = dialog.add<TimeUpScript>();
    tu.VideoBtn = Ref<SceneObject>(video);
    f.gp->ShowTimeUpDialouge();
    EXPECT_TRUE(video.activeSelf());
}

TEST(GamePlayScriptTest, TimeOutFailsTheLevelAndShowsTheFailDialogThreeSecondsLater) {
    LevelFixture f(LevelOptions{.level = 1, .limits = {30}});
    f.startPlaying();
    // 1920 frames bring the clock to exactly 0, but that frame does not fail the level yet. With a
    // limit under 60 s the offer is open by then, and the failure has to close it.
    f.h.frames(framesFor(30));  // reaches 0
    EXPECT_FALSE(f.active("failedImg"));
    f.h.frames(1);  // the next frame fails the level
    EXPECT_TRUE(f.active("failedImg"));
    EXPECT_TRUE(*GamePlayScript::GameComplete);
    EXPECT_FALSE(f.active("Controls"));
    EXPECT_FALSE(f.vehicleSound->activeSelf());
    EXPECT_EQ(f.h.analytics().events.back().status, Analytics::Status::Fail);
    EXPECT_FALSE(f.active("TimeUpDialouge"));  // one dialog at a time: the offer gives way
    f.h.frames(framesFor(3) - 1);
    EXPECT_FALSE(f.active("FailDialog"));
    f.h.frames(1);
    EXPECT_TRUE(f.active("FailDialog"));
    EXPECT_FALSE(f.active("failedImg"));
    EXPECT_EQ(f.cash(), 0);
}

// Giving up fails the level at once, without waiting for the clock, which still has most of its
// time here.
TEST(GamePlayScriptTest, GivingUpClosesTheDialogAndFails) {
    LevelFixture f;
    auto& gp = f.startPlaying();
    gp.ShowTimeUpDialouge();
    gp.ShowTimeUpGameOver();
    EXPECT_FALSE(f.active("TimeUpDialouge"));
    EXPECT_TRUE(f.active("failedImg"));
    EXPECT_TRUE(*GamePlayScript::GameComplete);
}

// A failure sets GameComplete as well, so that flag alone cannot be what stops a second payment:
// completion has to remain possible after a failed level.
TEST(GamePlayScriptTest, TheJKeyCompletesEvenAfterAFailure) {
    LevelFixture f;
    auto& gp = f.startPlaying();
    gp.ShowGameOver();
    InputSystem::of(f.h.world()).scripted().tap(KeyCode::J);
    f.h.frames(1);
    EXPECT_EQ(f.cash(), 2000);  // no second counted: the clock stopped at the failure
}

TEST(GamePlayScriptTest, PauseFreezesTheCountdownAndResumeRestoresTheVolume) {
    LevelFixture f(LevelOptions{.sound = 0.6f});
    auto& gp = f.startPlaying();
    f.h.frames(64);
    gp.pausebuttonclicked();
    EXPECT_TRUE(f.active("PauseDialouge"));
    EXPECT_EQ(Time::scale(), 0.f);
    EXPECT_EQ(Listener::volume(), 0.f);
    // Ten seconds' worth of frames still run while paused, but with a time scale of 0 they take
    // nothing off the clock.
    f.h.frames(640);
    EXPECT_EQ(*GamePlayScript::currentTime, 599.f);
    gp.ResumeGame();
    EXPECT_FLOAT_EQ(Listener::volume(), 0.6f);
    f.h.frames(64);
    EXPECT_EQ(*GamePlayScript::currentTime, 598.f);
}

// Level 3 of 20 goes on to play level 4. After the last level the number is still raised, to 21,
// but the player goes to the selection scene and the choice flag is cleared.
TEST(GamePlayScriptTest, NextLevelStoresTheNumberAndReloadsAfterTheLoadingOverlay) {
    struct Case {
        int level, count;
        const char* scene;
        bool choiceMode;
    };
    for (auto c : {Case{3, 20, "GamePlay", true}, Case{20, 20, "LevelSelection", false}}) {
        SCOPED_TRACE(c.level);
        LevelFixture f(
            LevelOptions{.level = c.level, .limits = std::vector<float>(20, 300.f), .totalLevelCount = c.count});
        defineTargetScenes();
        auto& gp = f.startPlaying();
        gp.ShowGameComplete();
        gp.NextClicked();
        EXPECT_EQ(f.h.settings().getInt("FirstModeC_LevelChoice"), c.level + 1);
        EXPECT_EQ(*Selection::ischoicemode, c.choiceMode);
        EXPECT_TRUE(f.active("Loading"));
        f.h.frames(framesFor(2));
        f.h.frames(1);  // the load applies in the next frame
        EXPECT_TRUE(Scenes::isLoaded(c.scene));
        EXPECT_NE(f.h.world().findObject(std::string(c.scene) + "Marker"), nullptr);
    }
}

// Classic progress lives in T_Levels and C_Level, apart from the modes' own keys. After level 30
// C_Level stays at 30, whereas a mode stores its number plus one even after its last level.
TEST(GamePlayScriptTest, FinishingTheFurthestClassicLevelOpensTheNextAndNextPlaysIt) {
    struct Case {
        int level, open;  // open -1: "T_Levels" never written
        int openAfter;
        const char* nextScene;
    };
    for (auto c : {Case{1, -1, 2, "GamePlay"}, Case{3, 3, 4, "GamePlay"}, Case{2, 5, 5, "GamePlay"},
                   Case{29, 29, 30, "GamePlay"}, Case{30, 30, 30, "LevelSelection"}}) {
        SCOPED_TRACE(c.level);
        LevelFixture f(LevelOptions{.mode = "Classic", .level = c.level, .limits = std::vector<float>(30, 300.f)});
        defineTargetScenes();
        f.h.settings().setInt("C_Level", c.level);
        if (c.open >= 0) f.h.settings().setInt("T_Levels", c.open);
        auto& gp = f.startPlaying();
        Selection::ischoicemode = false;  // the classic list hands over without the mode grid
        gp.ShowGameComplete();
        EXPECT_EQ(f.h.settings().getInt("T_Levels", 1), c.openAfter);
        // Completion must not create a counter named after the mode for classic play, nor write
        // into the first mode's.
        EXPECT_FALSE(f.h.settings().has("T_LevelsClassic"));
        EXPECT_FALSE(f.h.settings().has("T_LevelsFirstMode"));
        gp.NextClicked();
        const bool plays = std::string(c.nextScene) == "GamePlay";
        EXPECT_EQ(f.h.settings().getInt("C_Level"), plays ? c.level + 1 : c.level);
        f.h.frames(framesFor(2));
        f.h.frames(1);
        EXPECT_TRUE(Scenes::isLoaded(c.nextScene));
    }
}

// Skipping raises T_Levels when it equals the level played, and only within the first ten: 10
// becomes 11, while 11 stays although it matches. The stored level choice moves on in each row.
TEST(GamePlayScriptTest, SkipRaisesTheClassicCounterOnlyAtItsOwnLevel) {
    struct Case {
        int level, classic, classicAfter;
    };
    for (auto c : {Case{4, 4, 5}, Case{4, 6, 6}, Case{11, 11, 11}, Case{10, 10, 11}}) {
        SCOPED_TRACE(c.level);
        LevelFixture f(LevelOptions{.level = c.level, .limits = std::vector<float>(12, 300.f)});
        f.h.settings().setInt("T_Levels", c.classic);
        f.h.settings().setInt("T_LevelsFirstMode", 1);
        auto& gp = f.startPlaying();
        gp.SkipLevelOnVideo();
        EXPECT_EQ(f.h.settings().getInt("T_Levels"), c.classicAfter);
        EXPECT_EQ(f.h.settings().getInt("FirstModeC_LevelChoice"), c.level + 1);
        EXPECT_EQ(f.h.settings().getInt("T_LevelsFirstMode"), 1);  // an earlier level of the mode
    }
}

// A skip follows the same unlocking rules as a finished level, including the next mode at level
// 10, but pays no cash.
TEST(GamePlayScriptTest, SkippingTheFurthestLevelOfAModeOpensTheNextAsFinishingWould) {
    struct Case {
        int level, open;
        bool choiceMode;
        int openAfter, second;
    };
    const Case cases[] = {
        {4, 4, true, 5, 0},     // the next level shows open on the grid
        {4, 6, true, 6, 0},     // an earlier level opens nothing
        {10, 10, true, 11, 1},  // level 10 opens the next mode too
        {4, 4, false, 4, 0},    // not played from the grid: the mode is not touched
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        LevelFixture f(LevelOptions{.level = c.level, .limits = std::vector<float>(12, 300.f)});
        f.h.settings().setInt("T_LevelsFirstMode", c.open);
        auto& gp = f.startPlaying();
        Selection::ischoicemode = c.choiceMode;
        gp.SkipLevelOnVideo();
        EXPECT_EQ(f.h.settings().getInt("T_LevelsFirstMode"), c.openAfter);
        EXPECT_EQ(f.h.settings().getInt("SecondModeUnlcoked"), c.second);
        EXPECT_EQ(f.cash(), 0);  // a skip pays nothing
    }
}

TEST(GamePlayScriptTest, HomeWhilePausedUnfreezesSoTheMoveCanFinish) {
    LevelFixture f;
    defineTargetScenes();
    auto& gp = f.startPlaying();
    gp.pausebuttonclicked();
    gp.HomeClicked();
    EXPECT_EQ(Time::scale(), 1.f);
    EXPECT_FALSE(*Selection::ischoicemode);
    // 128 frames for the loading overlay and one more in which the requested load takes effect.
    // Had the time scale stayed at 0, the wait would not end.
    f.h.frames(framesFor(2) + 1);
    EXPECT_TRUE(Scenes::isLoaded("MainMenu"));
}

TEST(GamePlayScriptTest, VehicleVideoUnlocksVehicleFiveAndRaisesTheEvent) {
    LevelFixture f;
    auto& gp = f.startPlaying();
    int raised = 0;
    // The handler has to be added before the call, because the event is raised within it and no
    // frame is run afterwards.
    GamePlayScript::OnProWatchVideoVehicle->add([&] { ++raised; });
    gp.UnlockVehicleOnRewardedVideo();
    EXPECT_EQ(f.h.settings().getInt("Vehicle5Status"), 1);
    EXPECT_EQ(f.h.settings().getInt("Vehicle6Pro"), 1);  // the pro flag of index 5
    EXPECT_EQ(raised, 1);
}

TEST(GamePlayScriptTest, VideoExtensionAsksForRewardKindThree) {
    LevelFixture f;
    auto& gp = f.startPlaying();
    auto& ads = f.h.object("Ads");
    // The object is off before the component is added, and the test sets Instance by hand instead
    // of relying on the component's own start.
    ads.setActive(false);
    RewardedAdsController::Instance = Keep<RewardedAdsController>(ads.add<RewardedAdsController>());
    gp.ShowRewardedAd();
    EXPECT_EQ(*Data_ZT::AdType, 3);
}

// The identifier is percent-encoded before it goes into the query. Unescaped, the & in the second
// row would end the id value and start another parameter.
TEST(GamePlayScriptTest, RateOpensTheStorePageForTheAppsOwnIdentifier) {
    struct Case {
        const char* id;
        const char* url;
    };
    for (auto c : {Case{"com.example.game", "https://store.groundbreak.example/store/apps/details?id=com.example.game"},
                   Case{"a&b=c d", "https://store.groundbreak.example/store/apps/details?id=a%26b%3Dc%20d"}}) {
        LevelFixture f;
        auto app = std::make_shared<AppInfo>();
        app->identifier = c.id;
        f.h.world().services().app = app;
        auto& gp = f.startPlaying();
        gp.LikeClicked();
        ASSERT_EQ(f.h.shell().opened.size(), 1u);
        EXPECT_EQ(f.h.shell().opened[0], c.url);
        EXPECT_EQ(f.h.settings().getInt("AlreadyRated"), 1);
    }
}

// The rated flag is stored only along with an opened page, so a failed attempt leaves the player
// unrated.
TEST(GamePlayScriptTest, RateWithoutAnIdentifierOpensNothingAndStaysUnrated) {
    LevelFixture f;
    auto& gp = f.startPlaying();
    gp.LikeClicked();
    EXPECT_TRUE(f.h.shell().opened.empty());
    EXPECT_EQ(f.h.settings().getInt("AlreadyRated"), 0);
}

TEST(GamePlayScriptTest, ActiveSceneSwitchesToTheEnvironment) {
    LevelFixture f;
    defineTargetScenes();
    auto& gp = f.startPlaying();
    f.h.world().requestLoad("GameEnv", true);
    // The requested load takes effect in the next frame, so one has to run before the controller
    // can make that scene active.
    f.h.frames(1);
    gp.activeScene();
    EXPECT_EQ(Scenes::activeName(), "GameEnv");
}
