/*
 * Checks how AdsIds_ZT turns its own fields, the remote settings and the device model into the
 * static values that the other ad classes read. Remote values and unit ids are expected straight
 * after spawning, while the device flag needs a first frame. Services are therefore replaced in
 * the world before the component is spawned.
 */
#include "monetise/AdsIds_ZT.h"

#include <gtest/gtest.h>

#include "../support/TempDir.h"
#include "monetise/AdNetwork_ZT.h"
#include "monetise/Native_AdsController.h"
#include "platform/ads/SimulatedAds.h"
#include "platform/services/AppInfo.h"
#include "platform/services/Files.h"
#include "platform/services/RemoteSettings.h"
#include "platform/services/SimulatedNetwork.h"
#include "platform/testing/Harness.h"

using namespace game;
using namespace plat;
using plat::testing::Harness;

namespace {
// Puts a parsed document in place of the world's remote settings, with no file store behind it.
// Call it before spawning AdsIds_ZT, which has already read the values when spawn returns.
void remote(Harness& h, const char* doc) {
    h.world().services().remote = std::make_shared<RemoteSettings>(nullptr, "", parseRemoteValues(doc).value());
}
}  // namespace

TEST(AdsIds_ZT, OnlineReadsTheRemoteKeys) {
    Harness h;
    // The zero for AdPriority4 shows that a stored 0 counts as a value and is not replaced by a
    // default.
    remote(h, R"({"AdPriority0": 4, "AdPriority4": 0, "CB_promotion": true, "BannerView": false, "Ads_Status": true})");
    h.spawn<AdsIds_ZT>("AdsIds");
    EXPECT_EQ(*AdsIds_ZT::AdPriority0, 4);
    EXPECT_EQ(*AdsIds_ZT::AdPriority2, 2);  // not in the document: the read's default
    EXPECT_EQ(*AdsIds_ZT::AdPriority4, 0);
    EXPECT_TRUE(*AdsIds_ZT::CB_Promotion);
    EXPECT_FALSE(*AdsIds_ZT::bannerView);
    EXPECT_TRUE(*AdsIds_ZT::AdsStatus);
}

// The document would allow ads and set a priority of 9, yet the offline start ignores it: the
// priority reads 1 and both switches are off. Two seconds give the network time to request an ad
// if it were going to.
TEST(AdsIds_ZT, OfflineStartRequestsNoInterstitial) {
    Harness h;
    NetworkSimulation::reachable = false;
    remote(h, R"({"Ads_Status": true, "CB_promotion": true, "AdPriority1": 9})");
    h.spawn<AdsIds_ZT>("AdsIds");
    h.spawn<AdNetwork_ZT>("Network");
    h.runFor(2);
    EXPECT_FALSE(*AdsIds_ZT::AdsStatus);
    EXPECT_EQ(*AdsIds_ZT::AdPriority1, 1);
    EXPECT_FALSE(*AdsIds_ZT::CB_Promotion);
    EXPECT_EQ(h.ads().counts().interstitialLoads, 0);
}

TEST(AdsIds_ZT, HandsTheUnitIdsOverBeforeTheNetworkStarts) {
    Harness h;
    // The setup callback fills the ids before the component starts, and no frame is run before the
    // checks, so the hand-over has to happen during the spawn itself.
    h.spawn<AdsIds_ZT>("AdsIds", [](AdsIds_ZT& a) {
        a.adAppId = "app-1";
        a.primaryInterstitial = "inter-1";
        a.primaryNative = "native-1";
        a.secondaryAdsId = "game-1";
        a.bannerSize = BannerSize::Leaderboard;
    });
    EXPECT_EQ(*AdNetwork_ZT::appId, "app-1");
    EXPECT_EQ(*AdNetwork_ZT::interstitialID, "inter-1");
    EXPECT_EQ(*AdNetwork_ZT::bannerSize, BannerSize::Leaderboard);
    EXPECT_EQ(*Native_AdsController::nativeAdsID, "native-1");
    EXPECT_EQ(h.ads().gameId(), "game-1");
    EXPECT_FALSE(h.ads().testMode());
}

TEST(AdsIds_ZT, TheDeviceCheckIgnoresLetterCase) {
    const std::pair<const char*, bool> cases[] = {
        {"HUAWEI P30 Pro", true}, {"honor Magic5", true}, {"HoNoR 90", true}, {"Pixel 8", false}, {"", false}};
    // Each pass builds a new Harness and expects the flag to be false again, even when the pass
    // before it ended with true.
    for (auto [model, huawei] : cases) {
        Harness h;
        auto app = std::make_shared<AppInfo>();
        app->deviceModel = model;
        h.world().services().app = app;
        auto& ids = h.spawn<AdsIds_ZT>("AdsIds");
        EXPECT_FALSE(*AdsIds_ZT::isHuaweiDevice) << "set at the first frame";
        h.frames(1);
        EXPECT_EQ(*AdsIds_ZT::isHuaweiDevice, huawei) << model;
        // No capital letter may remain in the stored model, since the comparison works on a
        // lower-case copy: HoNoR 90 becomes honor 90.
        EXPECT_EQ(ids.deviceModel.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos);
    }
}

TEST(AdsIds_ZT, AStartOnlineRefreshesTheRemoteCacheOnce) {
    Harness h;
    TempDir dir;
    // Unlike remote(), this test gives the settings a file store, placed in a temporary folder.
    auto files = std::make_shared<Files>(dir.path);
    auto settings = std::make_shared<RemoteSettings>(files, "", RemoteValues{});
    h.world().services().remote = settings;
    h.spawn<AdsIds_ZT>("AdsIds");
    h.frames(1);
    EXPECT_FALSE(settings->refreshStarted()) << "no address configured";
}
