/*
 * Checks what the ad objects request, show and pay, without a screen on top. Layer spawns the
 * data, controller, network and offer objects together, and the tests compare the cash and the
 * simulated network's counters before and after a video. Much of the configuration sits in static
 * fields and settings read at start-up, so a test sets these first and calls start() afterwards.
 * One second of running then leaves a rewarded ad loaded.
 */
#include <gtest/gtest.h>

#include "monetise/AdNetwork_ZT.h"
#include "monetise/AdsIds_ZT.h"
#include "monetise/Data_ZT.h"
#include "monetise/RewardVideoPanel.h"
#include "monetise/RewardedAdsController.h"
#include "platform/ads/AdScript.h"
#include "platform/ads/SimulatedAds.h"
#include "platform/core/Log.h"
#include "platform/services/Settings.h"
#include "platform/testing/Harness.h"
#include "store/DatabaseManager.h"

using namespace plat;
using namespace game;
using plat::testing::Harness;

namespace {
// The first scene's ad objects, started; the rewarded ad fills after 1 s.
struct Layer {
    Harness h;
    RewardedAdsController* controller = nullptr;
    RewardVideoPanel* panel = nullptr;

    // Separate from construction so that a test can set AdsStatus, appId or RemoveAds while no ad
    // object exists yet.
    void start(bool huawei = false) {
        // Written for false as well: the flag is static and could still be true from an earlier
        // test.
        AdsIds_ZT::isHuaweiDevice = huawei;
        if (huawei) h.ads().initialize("game-id", false);
        h.spawn<Data_ZT>("Data");
        controller = &h.spawn<RewardedAdsController>("Rewarded");
        h.spawn<AdNetwork_ZT>("Network");
        panel = &h.spawn<RewardVideoPanel>("Offer");
        h.runFor(1);
    }
    int cash() { return DatabaseManager::GetCash(); }
};
}  // namespace

TEST(AdLayer, EachOutcomeOfAPrimaryVideo) {
    struct Case {
        ads::Outcome outcome;
        int cash, shows;
    };
    const Case cases[] = {{ads::Outcome::Earned, 1000, 1},
                          {ads::Outcome::Skipped, 0, 1},
                          {ads::Outcome::Failed, 0, 0},
                          {ads::Outcome::Unavailable, 0, 0}};
    for (const auto& c : cases) {
        Layer layer;
        layer.start();
        // Start-up has already loaded one ad, so only the difference from this count belongs to
        // the video.
        int loads = layer.h.ads().counts().rewardedLoads;
        ads::scriptNextOutcome(c.outcome);
        layer.panel->RewardedAd(7);
        // Ten seconds cover the 3 s video and the 1 s reload behind it.
        layer.h.runFor(10);
        EXPECT_EQ(layer.cash(), c.cash) << ads::outcomeName(c.outcome);
        EXPECT_EQ(layer.h.ads().counts().rewardedShows, c.shows) << ads::outcomeName(c.outcome);
        // A closed ad is replaced by a new load; failed and unavailable leave the network alone.
        EXPECT_EQ(layer.h.ads().counts().rewardedLoads - loads, c.shows) << ads::outcomeName(c.outcome);
        // The kind stays on the panel whatever the outcome.
        EXPECT_EQ(layer.panel->rewardType, 7);
    }
}

TEST(AdLayer, EarnedPaysOnceAndTheNextVideoComesAfterTheReload) {
    Layer l;
    auto& h = l.h;
    l.start();
    l.panel->RewardedAd(7);
    h.runFor(3);
    EXPECT_EQ(l.cash(), 1000);
    h.runFor(5);
    EXPECT_EQ(l.cash(), 1000) << "one reward per video";
    // Goes past the offer panel, so the kind stored by the first request still applies: another
    // 1000, 2000 in all.
    l.controller->ShowRewardedAd();  // reloaded after the close
    h.runFor(3);
    EXPECT_EQ(l.cash(), 2000);
}

TEST(AdLayer, NoAdReadyDropsTheRequestSilently) {
    Layer l;
    auto& h = l.h;
    l.start();
    l.controller->ShowRewardedAd();
    l.controller->ShowRewardedAd();  // the first video is showing: nothing is loaded now
    // The replacement ad is ready long before these ten seconds end, so a count of 1 also shows
    // that the second request was not kept for later.
    h.runFor(10);
    EXPECT_EQ(h.ads().counts().rewardedShows, 1);
}

TEST(AdLayer, PanelWithoutAKindNeverPays) {
    Layer l;
    auto& h = l.h;
    l.start();
    // Plants a paying kind, so that the call without one has to overwrite it with 0. The video
    // still plays, but the cash stays at 0.
    Data_ZT::AdType = 7;
    l.panel->RewardedAd();
    EXPECT_EQ(*Data_ZT::AdType, 0);
    h.runFor(5);
    EXPECT_EQ(h.ads().counts().rewardedShows, 1);
    EXPECT_EQ(l.cash(), 0);
}

TEST(AdLayer, HuaweiDevicesUseOnlyTheSecondaryNetwork) {
    Layer l;
    auto& h = l.h;
    // With this set the start-up test sees the primary network load an interstitial; here the
    // device flag must hold its counters at zero.
    AdsIds_ZT::AdsStatus = true;
    l.start(/*huawei=*/true);
    AdNetwork_ZT::RequestBanner();
    EXPECT_FALSE(AdNetwork_ZT::IsInterstitialReady());
    const auto& n = h.ads().counts();
    // The counts cannot be negative, so a sum of 0 means each of them is 0.
    EXPECT_EQ(n.banners + n.interstitials + n.rewardedAds, 0);

    l.panel->RewardedAd(7);
    h.runFor(3.1);
    EXPECT_EQ(l.cash(), 1000);
    EXPECT_TRUE(Log::contains("The ad was successfully shown."));
    h.runFor(1.1);  // the placement fills again
    ads::scriptNextOutcome(ads::Outcome::Skipped);
    l.panel->RewardedAd(7);
    h.runFor(3.1);
    EXPECT_TRUE(Log::contains("The ad was skipped before reaching the end."));
    h.runFor(1.1);
    ads::scriptNextOutcome(ads::Outcome::Failed);
    l.panel->RewardedAd(7);
    h.runFor(0.1);
    EXPECT_TRUE(Log::contains("The ad failed to be shown."));
    // Only the first of the three videos paid; the skipped and the failed one added nothing.
    EXPECT_EQ(l.cash(), 1000);
}

TEST(AdLayer, StartUpRequestsAndInterstitialReadiness) {
    Layer l;
    auto& h = l.h;
    // These three fields must be set before start(), where the network object reads them.
    AdsIds_ZT::AdsStatus = true;
    AdNetwork_ZT::appId = "app-1";
    AdNetwork_ZT::bannerSize = BannerSize::Adaptive;
    l.start();
    EXPECT_EQ(h.ads().appId(), "app-1");
    EXPECT_TRUE(h.ads().pauseOnShow());
    EXPECT_EQ(h.ads().counts().interstitialLoads, 1);
    // 1280 px wide at 2 px per unit: a 640-unit adaptive banner.
    EXPECT_EQ(AdNetwork_ZT::adSize->width, 640);
    EXPECT_EQ(h.ads().lastRequest().testDevices.size(), 1u);
    EXPECT_TRUE(AdNetwork_ZT::IsInterstitialReady());

    // Loads so far: one at start-up and one here. The readiness question below answers no and
    // starts the third.
    AdNetwork_ZT::RequestInterstitial();  // a fresh one, not loaded yet
    EXPECT_FALSE(AdNetwork_ZT::IsInterstitialReady());
    EXPECT_EQ(h.ads().counts().interstitialLoads, 3) << "answering no starts a new load";
}

TEST(AdLayer, RemovedAdsSkipTheStartUpInterstitial) {
    Layer l;
    auto& h = l.h;
    AdsIds_ZT::AdsStatus = true;
    // Removing ads stops the interstitial but not the rewarded video, which the player asks for:
    // its load count is still 1.
    Settings::setInt("RemoveAds", 1);
    l.start();
    EXPECT_EQ(h.ads().counts().interstitialLoads, 0);
    EXPECT_EQ(h.ads().counts().rewardedLoads, 1);
}

TEST(AdLayer, TheFirstControllerStaysTheInstance) {
    Layer l;
    auto& h = l.h;
    l.start();
    // A second controller must not take over Instance, or requests would go to one other than the
    // first.
    auto& later = h.spawn<RewardedAdsController>("Later");
    EXPECT_EQ(RewardedAdsController::Instance->get<RewardedAdsController>(), l.controller);
    EXPECT_NE(&later, l.controller);
}
