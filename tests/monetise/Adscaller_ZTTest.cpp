/*
 * Opens ad screens and counts which network shows an interstitial once the connection check has
 * answered. A screen starts the check when it is spawned, and the answer, the place, the device
 * and the RemoveAds setting decide between primary, secondary or no ad. Screens prepares loaded
 * ads first, so a count of zero means that the show was withheld and not that nothing was ready.
 */
#include "monetise/Adscaller_ZT.h"

#include <gtest/gtest.h>

#include "monetise/AdNetwork_ZT.h"
#include "monetise/AdsIds_ZT.h"
#include "monetise/CheckInternetPing_ZT.h"
#include "platform/ads/AdScript.h"
#include "platform/ads/SimulatedAds.h"
#include "platform/services/AppInfo.h"
#include "platform/services/SimulatedNetwork.h"
#include "platform/testing/Harness.h"

using namespace game;
using namespace plat;
using plat::testing::Harness;
using Loc = Adscaller_ZT::AdLocation;

namespace {
// The first scene's ad objects, started with interstitials allowed; both
// networks have an ad ready after 1 s.
struct Screens {
    Harness h;
    // The device model and the ad status are set before the components are spawned, because they
    // are read while those start.
    explicit Screens(const std::string& model = "Pixel 8") {
        auto app = std::make_shared<AppInfo>();
        app->deviceModel = model;
        h.world().services().app = app;
        AdsIds_ZT::AdsStatus = true;
        h.spawn<AdsIds_ZT>("AdsIds");
        h.spawn<AdNetwork_ZT>("Network");
        h.spawn<CheckInternetPing_ZT>("Check");
        // Long enough for both ads to finish their 1 s load, and for the first frame that sets the
        // device flag.
        h.runFor(1.1);
    }
    // The place is set in the setup callback because the screen acts on it as soon as it starts.
    Adscaller_ZT& open(Loc where) {
        return h.spawn<Adscaller_ZT>("Screen", [where](Adscaller_ZT& a) { a.adLocation = where; });
    }
    int primary() { return h.ads().counts().interstitialShows; }
    int secondary() { return h.ads().counts().secondaryShows; }
};
}  // namespace

TEST(Adscaller_ZT, EachPlaceShowsItsAdAfterTheCheck) {
    struct Case {
        Loc where;
        const char* model;
        int primary, secondary;
    };
    // On ordinary devices the pause screen uses the secondary network and the other places the
    // primary. On Huawei and Honor models the primary is not used: the main menu shows nothing and
    // the rest go to the secondary.
    const Case cases[] = {
        {Loc::MainMenu, "Pixel 8", 1, 0}, {Loc::Selection, "Pixel 8", 1, 0},   {Loc::GameEnd, "Pixel 8", 1, 0},
        {Loc::Pause, "Pixel 8", 0, 1},    {Loc::MainMenu, "HUAWEI P30", 0, 0}, {Loc::Selection, "honor 90", 0, 1},
        {Loc::GameEnd, "HoNoR X8", 0, 1}, {Loc::Pause, "Huawei Mate", 0, 1},
    };
    for (const auto& c : cases) {
        Screens s(c.model);
        s.open(c.where);
        EXPECT_EQ(s.primary(), 0) << "the check answers at the end of the frame";
        s.h.frames(1);
        EXPECT_EQ(s.primary(), c.primary) << c.model << " " << static_cast<int>(c.where);
        EXPECT_EQ(s.secondary(), c.secondary) << c.model << " " << static_cast<int>(c.where);
    }
}

TEST(Adscaller_ZT, OfflineThereIsNoCheckAndNoAd) {
    Screens s;
    // Connection is cut after the ads have loaded, so the missing show comes from the screen's own
    // test and not from an empty network.
    NetworkSimulation::reachable = false;
    s.open(Loc::MainMenu);
    s.h.runFor(2);
    EXPECT_EQ(*NetworkSimulation::pings, 0);
    EXPECT_EQ(s.primary(), 0);
}

TEST(Adscaller_ZT, RemovedAdsStopOnlyTheSuccessfulPath) {
    {
        Screens s;
        s.h.settings().setInt("RemoveAds", 1);
        s.open(Loc::MainMenu);
        s.h.frames(1);
        EXPECT_EQ(s.primary(), 0);
    }
    {
        Screens s;
        s.h.settings().setInt("RemoveAds", 1);
        // 120 is the lowest ping that fails. The pause screen would use the secondary network
        // after a good check, so a primary show proves that the failure path ran.
        NetworkSimulation::pingMs = 120;  // a failed check still shows a primary interstitial
        s.open(Loc::Pause);
        s.h.frames(1);
        EXPECT_EQ(s.primary(), 1);
        EXPECT_EQ(s.secondary(), 0);
    }
}

// The second screen asks while the first check is still busy, so its request is dropped: one ping
// and one show.
TEST(Adscaller_ZT, TwoScreensInOneFrameShowOnce) {
    Screens s;
    s.open(Loc::MainMenu);
    s.open(Loc::Selection);
    s.h.frames(1);
    EXPECT_EQ(s.primary(), 1);
    EXPECT_EQ(*NetworkSimulation::pings, 1);
}

// The ping never answers, so the screen is destroyed while the check is still waiting. The
// callback must therefore work without the screen being alive.
TEST(Adscaller_ZT, TheAnswerReachesAScreenThatWasClosed) {
    Screens s;
    NetworkSimulation::pingMs = -1;
    auto& screen = s.open(Loc::Selection);
    s.h.runFor(0.2);
    destroy(screen.object());
    s.h.runFor(1);  // timed out: not ok, so the primary interstitial
    EXPECT_EQ(s.primary(), 1);
}

TEST(Adscaller_ZT, ScriptedOutcomesDecideTheShow) {
    Screens s;
    // The scripted failure takes the place of the show, so the count stays at 0 although an ad was
    // loaded and the check passed.
    ads::scriptNextOutcome(ads::Outcome::Failed);
    s.open(Loc::MainMenu);
    s.h.frames(1);
    EXPECT_EQ(s.primary(), 0);
}
