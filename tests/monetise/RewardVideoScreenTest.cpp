/*
 * Plays rewarded videos through the whole chain and watches the screen that covers the game
 * meanwhile. A request goes from the offer panel to the controller and on to a simulated network,
 * whose reports open and close the video screen. Rig lays that screen over a menu and counts the
 * clicks that reach the menu, so a tap shows whether the screen blocks input. Most checks depend
 * on simulated time: a video lasts 3 s and a new ad needs 1 s to load.
 */
#include "monetise/RewardVideoScreen.h"

#include <gtest/gtest.h>

#include "monetise/AdNetwork_ZT.h"
#include "monetise/AdsIds_ZT.h"
#include "monetise/Data_ZT.h"
#include "monetise/RewardVideoPanel.h"
#include "monetise/RewardedAdsController.h"
#include "platform/ads/AdScript.h"
#include "platform/ads/SimulatedAds.h"
#include "platform/data/Assets.h"
#include "platform/data/Template.h"
#include "platform/testing/Harness.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"
#include "store/DatabaseManager.h"

using namespace plat;
using namespace game;
using plat::testing::Harness;

namespace {
// The ad objects of the first scene with the shipped video screen, over a
// menu whose one button fills the screen; the rewarded ad fills after 1 s.
struct Rig {
    Harness h;
    std::shared_ptr<Assets> assets = Assets::create(GB_SOURCE_ASSETS);
    RewardVideoScreen* screen = nullptr;
    RewardVideoPanel* offer = nullptr;
    int menuClicks = 0;

    explicit Rig(bool huawei = false) {
        // Must precede the instantiation of the screen's template below, which is loaded from
        // these assets.
        Assets::setCurrent(assets);
        AdsIds_ZT::isHuaweiDevice = huawei;
        // Started before the ad objects, so that the second of running at the end also covers this
        // network's first load.
        if (huawei) h.ads().initialize("game-id", false);
        h.spawn<Data_ZT>("Data");
        h.spawn<RewardedAdsController>("Rewarded");
        h.spawn<AdNetwork_ZT>("Network");
        offer = &h.spawn<RewardVideoPanel>("Offer");
        auto& menu = h.object("Menu");
        menu.add<Canvas>();
        menu.add<RectTransform>();
        auto& button = h.object("Button", &menu.transform());
        // Stretched over the whole canvas, so a tap anywhere counts as a menu click unless
        // something above takes it.
        button.add<RectTransform>().setAnchorPreset("stretch");
        button.add<Image>();
        button.add<Button>().addBinding([this] { ++menuClicks; });
        screen = &instantiate(Template(assets, "prefabs/ui/video-screen.json")).require<RewardVideoScreen>();
        h.runFor(1);
    }
    // The current assets are shared beyond this rig, so they are cleared before its members go
    // away.
    ~Rig() { Assets::setCurrent(nullptr); }

    // A tap near a corner (clear of the panel's frame), as the window delivers it.
    void tap() {
        auto& ui = UiDriver::of(h.world());
        // Press and release at the same point make a click on whatever lies topmost there.
        ui.pointerDown(UiDriver::kMousePointer, {80, 640});
        ui.pointerUp(UiDriver::kMousePointer, {80, 640});
    }
    bool playing() const { return screen->playing->activeSelf(); }
    bool message() const { return screen->notReady->activeSelf(); }
    std::string countdown() const { return screen->countdown->text; }
};
}  // namespace

TEST(RewardVideoScreen, APlayingVideoCoversTheScreenAndTakesEveryTap) {
    Rig r;
    r.tap();
    ASSERT_EQ(r.menuClicks, 1) << "the menu takes taps before the video";

    r.offer->RewardedAd(7);
    EXPECT_TRUE(r.playing()) << "covered from the request on";
    // The texts are read only after a frame, which gives the screen the chance to write them.
    r.h.frames(1);
    EXPECT_EQ(r.countdown(), "Ends in 3 s");
    EXPECT_EQ(r.screen->reward->text, "Reward: +1000 cash");
    r.tap();
    EXPECT_EQ(r.menuClicks, 1) << "a tap during the video reaches nothing below";

    // A paused level does not hold the video: it runs on the wall clock.
    Time::setScale(0);
    r.h.runFor(1.5);
    // The seconds are rounded up: 1.5 s of 3 s leaves 1.5 s, shown as 2, while the bar stands at
    // 1.5 / 3 = 0.5.
    EXPECT_EQ(r.countdown(), "Ends in 2 s");
    EXPECT_NEAR(r.screen->progress->fillAmount(), 0.5f, 0.02f);
    // 1.5 s and 1.6 s make 3.1 s, just past the end of the video.
    r.h.runFor(1.6);
    EXPECT_FALSE(r.playing()) << "closed with the video";
    EXPECT_FALSE(r.message());
    EXPECT_EQ(DatabaseManager::GetCash(), 1000);
    r.tap();
    EXPECT_EQ(r.menuClicks, 2) << "the menu answers again";
}

TEST(RewardVideoScreen, EachOutcomeOnBothNetworks) {
    struct Case {
        bool huawei;
        ads::Outcome outcome;
        bool plays;    // the panel shows while the network runs the video
        bool message;  // "not ready" once it is over
    };
    // Both networks must look the same to the player, so the four outcomes have equal expectations
    // on each. A skipped video did play, so it brings no message.
    const Case cases[] = {
        {false, ads::Outcome::Earned, true, false}, {false, ads::Outcome::Skipped, true, false},
        {false, ads::Outcome::Failed, false, true}, {false, ads::Outcome::Unavailable, false, true},
        {true, ads::Outcome::Earned, true, false},  {true, ads::Outcome::Skipped, true, false},
        {true, ads::Outcome::Failed, false, true},  {true, ads::Outcome::Unavailable, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ads::outcomeName(c.outcome)) + (c.huawei ? " (secondary)" : " (primary)"));
        Rig r(c.huawei);
        // Scripted before the request, because it decides the next showing only.
        ads::scriptNextOutcome(c.outcome);
        r.offer->RewardedAd(7);
        // Long enough for a failure to be reported, yet far from the end of a 3 s video.
        r.h.runFor(0.1);
        EXPECT_EQ(r.playing(), c.plays);
        EXPECT_EQ(r.message(), c.message);
        r.h.runFor(3);
        EXPECT_FALSE(r.playing()) << "every report closes the panel";
        r.tap();
        // In the failing cases too the tap must get through to the menu.
        EXPECT_EQ(r.menuClicks, 1);
        r.h.runFor(2.5);
        EXPECT_FALSE(r.message()) << "the message goes by itself";
    }
}

TEST(RewardVideoScreen, NoVideoReadySaysSoAndLetsTapsThrough) {
    Rig r;
    r.offer->RewardedAd(7);
    r.h.frames(1);
    r.offer->RewardedAd(7);  // the first is playing; nothing is loaded behind it
    EXPECT_FALSE(r.message()) << "the video under way says enough";
    // The first video has now closed and its replacement needs 1 s to load, so a request made at
    // once finds no ad.
    r.h.runFor(3.1);
    EXPECT_FALSE(r.playing());
    // The next ad is still loading.
    r.offer->RewardedAd(7);
    EXPECT_FALSE(r.playing());
    EXPECT_TRUE(r.message());
    EXPECT_EQ(r.h.at("VideoScreen/NotReady/Label").require<Text>().text, "Video not ready, try again later");
    r.tap();
    EXPECT_EQ(r.menuClicks, 1) << "the message is not a dialog";
    // Three requests, but only the first one played and paid.
    EXPECT_EQ(DatabaseManager::GetCash(), 1000);
}

TEST(RewardVideoScreen, ShowsWhatTheKindPaysEvenWhenItIsStoredAfterTheRequest) {
    Rig r;
    // Asks the controller directly and stores the kind afterwards, so the screen must look the
    // kind up later than the request to show the right text.
    RewardedAdsController::Instance->ShowRewardedAd();
    Data_ZT::AdType = 12;
    r.h.frames(1);
    EXPECT_EQ(r.screen->reward->text, "Reward: skip to the next level");
    EXPECT_EQ(r.screen->rewardText(4), "") << "a kind that pays nothing promises nothing";
}

TEST(RewardVideoScreen, ANetworkThatNeverReportsDoesNotCoverTheGameForever) {
    Rig r;
    // Calls the screen without any network behind it, so no closing report can come and only its
    // own time limit can take it down.
    r.screen->Playing(0);
    r.h.frames(1);
    EXPECT_EQ(r.countdown(), "Playing...") << "no length: no count";
    r.h.runFor(r.screen->giveUpSeconds + 0.1);
    EXPECT_FALSE(r.playing());
}
