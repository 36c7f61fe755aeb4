/*
 * Keeps one current banner, interstitial and rewarded ad in static state and replaces each with a
 * fresh object when a new one is requested. onStart sets the network up from the values AdsIds_ZT
 * handed over, then loads the first full-screen ads. After that the closed events keep the supply
 * going, each asking for the next ad. The request functions return early when
 * AdsIds_ZT::isHuaweiDevice is set, so the pointers may be empty and are checked before use.
 */
#include "monetise/AdNetwork_ZT.h"

#include "monetise/AdsIds_ZT.h"
#include "monetise/Data_ZT.h"
#include "platform/ads/AdServices.h"
#include "platform/ads/AdsConfig.h"
#include "platform/data/Assets.h"
#include "platform/input/Screen.h"
#include "platform/reflect/Reflection.h"
#include "platform/services/Settings.h"
#include "platform/world/World.h"

namespace game {
using namespace plat;

namespace {
AdPosition toNetwork(BannerPosition p) {
    switch (p) {
        case BannerPosition::Bottom: return AdPosition::Bottom;
        case BannerPosition::Top: return AdPosition::Top;
        case BannerPosition::TopLeft: return AdPosition::TopLeft;
        case BannerPosition::TopRight: return AdPosition::TopRight;
        case BannerPosition::BottomLeft: return AdPosition::BottomLeft;
        case BannerPosition::BottomRight: return AdPosition::BottomRight;
        case BannerPosition::Center: return AdPosition::Center;
    }
    // Reached only by a value that none of the cases names.
    return AdPosition::Bottom;
}

// Fixed sizes return from the switch; Adaptive leaves it and is computed from the screen width.
// For example, 1080 pixels at a device scale of 3 ask for a banner 360 units wide, any fraction
// being dropped.
AdSize toNetwork(BannerSize s, PrimaryAds& net) {
    switch (s) {
        case BannerSize::Banner: return AdSize::Banner;
        case BannerSize::SmartBanner: return AdSize::SmartBanner;
        case BannerSize::MediumRectangle: return AdSize::MediumRectangle;
        case BannerSize::IABBanner: return AdSize::IABBanner;
        case BannerSize::Leaderboard: return AdSize::Leaderboard;
        case BannerSize::Adaptive: break;
    }
    // Pixels of the safe area (or the whole screen) to device-independent units.
    float w = Screen::safeArea().width > 0 ? Screen::safeArea().width : static_cast<float>(Screen::width());
    // A scale of zero or less counts as 1, which keeps the division below valid.
    float scale = net.deviceScale() > 0 ? net.deviceScale() : 1.f;
    return net.adaptiveBanner(static_cast<int>(w / scale));
}

// The registration is a side effect of initialising this constant, so it runs during static
// initialisation, with no call from elsewhere.
const bool enumsRegistered = [] {
    registerEnum<BannerPosition>({{"Bottom", BannerPosition::Bottom},
                                  {"Top", BannerPosition::Top},
                                  {"TopLeft", BannerPosition::TopLeft},
                                  {"TopRight", BannerPosition::TopRight},
                                  {"BottomLeft", BannerPosition::BottomLeft},
                                  {"BottomRight", BannerPosition::BottomRight},
                                  {"Center", BannerPosition::Center}});
    registerEnum<BannerSize>({{"Banner", BannerSize::Banner},
                              {"SmartBanner", BannerSize::SmartBanner},
                              {"MediumRectangle", BannerSize::MediumRectangle},
                              {"IABBanner", BannerSize::IABBanner},
                              {"Leaderboard", BannerSize::Leaderboard},
                              {"Adaptive", BannerSize::Adaptive}});
    return true;
}();
}  // namespace

AdRequest AdNetwork_ZT::CreateAdRequest() {
    AdRequest r;
    r.testDevices.push_back(*testDeviceId);
    return r;
}

// The order matters: the test device is read before the first request, because CreateAdRequest
// puts it into each one, and the network is initialised before it is asked for a size or an ad.
// Without assets the default test device stays.
void AdNetwork_ZT::onStart() {
    PrimaryAds& net = ads::primary();
    if (auto assets = Assets::current()) testDeviceId = AdsConfig::load(*assets).testDevice;
    net.setPauseOnShow(true);
    net.initialize(*appId);
    keepAcrossLoads(object());
    adPosition = toNetwork(*bannerPosition);
    adSize = toNetwork(*bannerSize, net);
    // Only the interstitial depends on the RemoveAds setting and the ads status; the rewarded ad
    // is loaded in either case.
    if (Settings::getInt("RemoveAds") == 0 && *AdsIds_ZT::AdsStatus) RequestInterstitial();
    CreateAndLoadRewardedAd();
}

void AdNetwork_ZT::RequestBanner() {
    if (*AdsIds_ZT::isHuaweiDevice) return;
    // The old banner is destroyed explicitly before its pointer is replaced, so two banners are
    // not left on the screen.
    if (*bannerView) bannerView.get()->destroy();
    bannerView = std::shared_ptr<BannerView>(ads::primary().banner(*bannerID, *adSize, *adPosition));
    bannerView.get()->load(CreateAdRequest());
}

void AdNetwork_ZT::DestroyBanner() {
    if (*bannerView) bannerView.get()->destroy();
}

void AdNetwork_ZT::HideBanner() {
    if (*bannerView) bannerView.get()->hide();
}

void AdNetwork_ZT::RequestInterstitial() {
    if (*AdsIds_ZT::isHuaweiDevice) return;
    if (*interstitial) interstitial.get()->destroy();
    auto ad = std::shared_ptr<Interstitial>(ads::primary().interstitial(*interstitialID));
    // The handler captures nothing and works through the static state, so the ad holds no
    // reference to itself and can be freed once replaced.
    ad->closed.add([] { RequestInterstitial(); });
    interstitial = ad;
    ad->load(CreateAdRequest());
}

// Asking has a side effect: when the answer is no, the current interstitial is destroyed and
// loading starts over, so frequent polling would keep restarting it.
bool AdNetwork_ZT::IsInterstitialReady() {
    if (*interstitial && interstitial.get()->loaded()) return true;
    RequestInterstitial();
    return false;
}

void AdNetwork_ZT::ShowInterstitial() {
    // Kept alive while it raises its events, although the next request replaces it.
    if (auto current = *interstitial) current->show();
    RequestInterstitial();
}

void AdNetwork_ZT::CreateAndLoadRewardedAd() {
    if (*AdsIds_ZT::isHuaweiDevice) return;
    auto ad = std::shared_ptr<RewardedAd>(ads::primary().rewarded(*rewardedAdID));
    // The reward hangs on the earned event alone. Closing the ad only loads the next one, whether
    // or not a reward was earned.
    ad->earnedReward.add([] { Data_ZT::RewardedAdWatched(); });
    ad->closed.add([] { CreateAndLoadRewardedAd(); });
    rewardedAd = ad;
    ad->load(CreateAdRequest());
}

// Unlike IsInterstitialReady, this only looks and starts no load, so it can be polled.
bool AdNetwork_ZT::IsRewardedLoaded() { return *rewardedAd && rewardedAd.get()->loaded(); }

void AdNetwork_ZT::ShowRewardedPrimary() {
    // The local copy keeps the ad alive during show, since its closed event puts a new ad into
    // rewardedAd.
    auto current = *rewardedAd;
    if (current && current->loaded())
        current->show();
    else
        CreateAndLoadRewardedAd();
}

void AdNetwork_ZT::describe(Schema<AdNetwork_ZT>& s) {
    s.staticField("appId", &appId);
    s.staticField("bannerID", &bannerID);
    s.staticField("interstitialID", &interstitialID);
    s.staticField("rewardedAdID", &rewardedAdID);
    s.staticField("bannerPosition", &bannerPosition);
    s.staticField("bannerSize", &bannerSize);
    s.staticField("testDeviceId", &testDeviceId);
    s.op("RequestBanner", &RequestBanner);
    s.op("DestroyBanner", &DestroyBanner);
    s.op("HideBanner", &HideBanner);
    s.op("IsInterstitialReady", &IsInterstitialReady);
    s.op("ShowInterstitial", &ShowInterstitial);
    s.op("ShowRewardedPrimary", &ShowRewardedPrimary);
    s.op("CreateAndLoadRewardedAd", &CreateAndLoadRewardedAd);
    s.op("IsRewardedLoaded", &IsRewardedLoaded);
}
GB_COMPONENT(AdNetwork_ZT);

}  // namespace game
