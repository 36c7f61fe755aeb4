/*
 * Runs the simulated ad service inside a Harness, so that seconds of waiting pass as frames of
 * 1/64 s. A rewarded ad is loaded, becomes ready a second later, is shown, and reports how it
 * ended three seconds after that, while a Watch counts the events. Tests that need a certain
 * ending call ads::scriptNextOutcome just before the call that should use it up. The last two
 * tests read configuration from JSON without running a world.
 */
#include <gtest/gtest.h>

#include "platform/ads/AdScript.h"
#include "platform/ads/SimulatedAds.h"
#include "platform/core/Log.h"
#include "platform/testing/Harness.h"

#include <fstream>

using namespace plat;
using plat::testing::Harness;

namespace {
// Counts a rewarded ad's events.
struct Watch {
    int loaded = 0, failedLoad = 0, opening = 0, failedShow = 0, earned = 0, closed = 0;
    // Each handler captures this, so a Watch has to stay at one address and be alive whenever the
    // ad raises an event. A copy made after attach would not be counted into.
    void attach(RewardedAd& ad) {
        ad.loadedEvent.add([this] { ++loaded; });
        ad.failedToLoad.add([this](std::string) { ++failedLoad; });
        ad.opening.add([this] { ++opening; });
        ad.failedToShow.add([this](std::string) { ++failedShow; });
        ad.earnedReward.add([this] { ++earned; });
        ad.closed.add([this] { ++closed; });
    }
};
}  // namespace

// Default config: a load fills after 1 s, a shown ad ends after 3 s.
TEST(SimulatedAdsTest, RewardedAdFillsAfterTheLoadLatency) {
    Harness h;
    auto ad = h.ads().rewarded("unit");
    Watch w;
    w.attach(*ad);
    ad->load({});
    h.runFor(63.0 / 64);
    EXPECT_FALSE(ad->loaded());
    h.frames(1);  // 64/64 s
    EXPECT_TRUE(ad->loaded());
    EXPECT_EQ(w.loaded, 1);
}

TEST(SimulatedAdsTest, EachOutcomeRaisesItsEvents) {
    struct Case {
        ads::Outcome outcome;
        int earned, closed, failedShow;
    };
    const Case cases[] = {
        {ads::Outcome::Earned, 1, 1, 0},
        {ads::Outcome::Skipped, 0, 1, 0},
        {ads::Outcome::Failed, 0, 0, 1},
    };
    for (const auto& c : cases) {
        Harness h;
        auto ad = h.ads().rewarded("unit");
        Watch w;
        w.attach(*ad);
        ad->load({});
        h.runFor(1);
        ads::scriptNextOutcome(c.outcome);
        ad->show();
        EXPECT_FALSE(ad->loaded()) << "one ad serves one show";
        // 2.9 s falls just short of the 3 s ad, and the next 0.2 s takes the total to 3.1 s, past
        // its end. The reward must come at the end, not at show.
        h.runFor(2.9);
        EXPECT_EQ(w.earned, 0);
        h.runFor(0.2);
        EXPECT_EQ(w.earned, c.earned) << ads::outcomeName(c.outcome);
        EXPECT_EQ(w.closed, c.closed) << ads::outcomeName(c.outcome);
        EXPECT_EQ(w.failedShow, c.failedShow) << ads::outcomeName(c.outcome);
        h.runFor(5);
        EXPECT_EQ(w.earned, c.earned) << "nothing is raised twice";
    }
}

TEST(SimulatedAdsTest, UnavailableAnswersTheNextQuestionWithNo) {
    Harness h;
    auto ad = h.ads().rewarded("unit");
    ad->load({});
    h.runFor(1);
    // Asking loaded() uses up a scripted Unavailable, so the first call says no although the load
    // has filled, and the second gives the real state. Nothing is shown, so the show count stays
    // at 0.
    ads::scriptNextOutcome(ads::Outcome::Unavailable);
    EXPECT_FALSE(ad->loaded());
    EXPECT_TRUE(ad->loaded()) << "only the next question is answered with no";
    EXPECT_EQ(h.ads().counts().rewardedShows, 0);
}

TEST(SimulatedAdsTest, EventsArriveWhileTheGameIsPaused) {
    Harness h;
    auto ad = h.ads().rewarded("unit");
    Watch w;
    w.attach(*ad);
    // The load has to run on unscaled time: at scale 0 a scaled timer would stand still and never
    // reach its one second.
    h.world().setTimeScale(0);
    ad->load({});
    h.runFor(1);
    EXPECT_EQ(w.loaded, 1);
}

TEST(SimulatedAdsTest, FillRateSpreadsFilledLoads) {
    Harness h;
    AdsConfig c;
    c.fillRate = 0.5;
    h.ads().setConfig(c);
    std::vector<bool> filled;
    // The exact pattern is compared, so a rate of 0.5 must fill every second load by count, not by
    // chance. Each turn makes a new ad, so the count has to live in the service and not in the ad.
    for (int i = 0; i < 4; ++i) {
        auto ad = h.ads().rewarded("unit");
        ad->load({});
        h.runFor(1);
        filled.push_back(ad->loaded());
    }
    EXPECT_EQ(filled, (std::vector<bool>{false, true, false, true}));
}

TEST(SimulatedAdsTest, DestroyedAdRaisesNothing) {
    Harness h;
    int earned = 0;
    {
        auto ad = h.ads().rewarded("unit");
        ad->earnedReward.add([&] { ++earned; });
        ad->load({});
        h.runFor(1);
        // The block ends with the ad still on show, about 3 s before its reward is due. The
        // counter is declared outside the block so that it would still be valid if an event came
        // late.
        ad->show();
    }
    h.runFor(5);
    EXPECT_EQ(earned, 0);
}

TEST(SimulatedAdsTest, SecondaryPlacementResults) {
    struct Case {
        ads::Outcome outcome;
        std::optional<ShowResult> result;
    };
    const Case cases[] = {{ads::Outcome::Earned, ShowResult::Finished},
                          {ads::Outcome::Skipped, ShowResult::Skipped},
                          {ads::Outcome::Failed, ShowResult::Failed}};
    for (const auto& c : cases) {
        Harness h;
        SecondaryAds& video = h.ads();
        video.initialize("game", false);
        EXPECT_FALSE(video.ready("rewardedVideo"));
        h.runFor(1);
        ASSERT_TRUE(video.ready("rewardedVideo"));
        // An empty optional means the callback has not run, so a missing answer can't be mistaken
        // for one of the results.
        std::optional<ShowResult> got;
        ads::scriptNextOutcome(c.outcome);
        video.show("rewardedVideo", [&](ShowResult r) { got = r; });
        h.runFor(3.1);
        EXPECT_EQ(got, c.result) << ads::outcomeName(c.outcome);
    }
}

TEST(SimulatedAdsTest, ConfigErrorsNameTheSetting) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({"fillRate": 2})", "x.json: /fillRate: expected a number from 0 to 1, got 2"},
        {R"({"loadSeconds": -1})", "x.json: /loadSeconds: expected seconds (0 or more), got -1"},
        {R"({"defaultOutcome": "maybe"})", "x.json: /defaultOutcome: expected earned, skipped, failed or unavailable"},
        {R"({"testDevice": "abc"})", "x.json: /testDevice: expected 32 upper-case hexadecimal digits"},
        {R"({"fill": 1})", "x.json: /fill: unknown setting"},
    };
    for (const auto& c : cases) {
        auto r = AdsConfig::fromJson(Json::parse(c.json), "x.json");
        ASSERT_FALSE(r) << c.json;
        EXPECT_NE(r.error().find(c.error), std::string::npos) << r.error();
    }
    auto ok =
        AdsConfig::fromJson(Json::parse(R"({"format": 1, "loadSeconds": 0.5, "defaultOutcome": "skipped"})"), "x.json");
    ASSERT_TRUE(ok) << ok.error();
    EXPECT_EQ(ok.value().loadSeconds, 0.5);
    EXPECT_EQ(ok.value().defaultOutcome, ads::Outcome::Skipped);
}

TEST(SimulatedAdsTest, ShippedConfigReads) {
    // The last two arguments make parse throw on malformed text and skip comments, so the shipped
    // config may contain comments.
    auto text = Json::parse(std::ifstream(std::string(GB_SOURCE_ASSETS) + "/config/ads.json"), nullptr, true, true);
    auto r = AdsConfig::fromJson(text, "assets/config/ads.json");
    EXPECT_TRUE(r) << r.error();
}
