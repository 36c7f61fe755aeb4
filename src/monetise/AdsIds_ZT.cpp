/*
 * Gathers the ad settings and hands them to the ad classes. onCreate reads the remote values, or
 * sets fixed priorities when offline, then copies the ids and banner choices into AdNetwork_ZT and
 * Native_AdsController and initialises the secondary network. onStart works out from the device
 * model whether the primary network is to be left out.
 */
#include "monetise/AdsIds_ZT.h"

#include <cctype>

#include "monetise/AdNetwork_ZT.h"
#include "monetise/Native_AdsController.h"
#include "platform/ads/AdServices.h"
#include "platform/ads/SecondaryAds.h"
#include "platform/reflect/Reflection.h"
#include "platform/services/AppInfo.h"
#include "platform/services/NetServices.h"
#include "platform/services/Network.h"
#include "platform/services/RemoteSettings.h"
#include "platform/world/World.h"

namespace game {
using namespace plat;

// The second argument is the value used when a setting is absent: priorities 0 to 4 in order, no
// promotion, banner and ads on. The keys are spelled differently from some members, as in
// CB_promotion and Ads_Status, so renaming a member must not change its key.
void AdsIds_ZT::ReadRemoteSettings() {
    RemoteConfig& remote = net::remote();
    AdPriority0 = remote.getInt("AdPriority0", 0);
    AdPriority1 = remote.getInt("AdPriority1", 1);
    AdPriority2 = remote.getInt("AdPriority2", 2);
    AdPriority3 = remote.getInt("AdPriority3", 3);
    AdPriority4 = remote.getInt("AdPriority4", 4);
    CB_Promotion = remote.getBool("CB_promotion", false);
    bannerView = remote.getBool("BannerView", true);
    AdsStatus = remote.getBool("Ads_Status", true);
}

void AdsIds_ZT::onCreate() {
    keepAcrossLoads(object());
    if (net::network().reachable()) {
        // This run reads what the last good download left; the download refreshes it for later reads.
        ReadRemoteSettings();
        // Only a RemoteSettings can be refreshed; with another kind of remote config the values
        // just read simply stand.
        if (auto* settings = dynamic_cast<RemoteSettings*>(&net::remote()))
            startRoutine(settings->refresh(net::web()), "refresh remote settings");
    } else {
        // Offline, the priorities take the same numbers as the remote defaults. bannerView and
        // AdsStatus are not touched here and keep the values they hold.
        AdPriority0 = 0;
        AdPriority1 = 1;
        AdPriority2 = 2;
        AdPriority3 = 3;
        AdPriority4 = 4;
        CB_Promotion = false;
    }
    // Handed over in onCreate because AdNetwork_ZT::onStart uses the app id, position and size
    // once; a later change would not reach the initialised network or the derived values.
    AdNetwork_ZT::bannerPosition = bannerPosition;
    AdNetwork_ZT::bannerSize = bannerSize;
    AdNetwork_ZT::appId = adAppId;
    AdNetwork_ZT::bannerID = primaryBanner;
    AdNetwork_ZT::interstitialID = primaryInterstitial;
    AdNetwork_ZT::rewardedAdID = primaryRewarded;
    Native_AdsController::nativeAdsID = primaryNative;
    ads::secondary().initialize(secondaryAdsId, false);
}

void AdsIds_ZT::onStart() {
    const auto& app = World::current().services().app;
    // Without app information the model is empty, neither name is found and the flag becomes
    // false.
    deviceModel = app ? app->deviceModel : std::string();
    // Lower case lets one search match any spelling, such as HUAWEI or Huawei. The cast to
    // unsigned char is needed because tolower is undefined for negative values other than EOF.
    for (char& c : deviceModel) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    isHuaweiDevice = deviceModel.find("huawei") != std::string::npos || deviceModel.find("honor") != std::string::npos;
}

void AdsIds_ZT::describe(Schema<AdsIds_ZT>& s) {
    s.staticField("isHuaweiDevice", &isHuaweiDevice);
    s.staticField("AdsStatus", &AdsStatus);
    s.staticField("AdPriority0", &AdPriority0);
    s.staticField("AdPriority1", &AdPriority1);
    s.staticField("AdPriority2", &AdPriority2);
    s.staticField("AdPriority3", &AdPriority3);
    s.staticField("AdPriority4", &AdPriority4);
    s.staticField("CB_Promotion", &CB_Promotion);
    s.staticField("bannerView", &bannerView);
    s.field("bannerPosition", &AdsIds_ZT::bannerPosition);
    s.field("bannerSize", &AdsIds_ZT::bannerSize);
    s.field("adAppId", &AdsIds_ZT::adAppId);
    s.field("primaryBanner", &AdsIds_ZT::primaryBanner);
    s.field("primaryInterstitial", &AdsIds_ZT::primaryInterstitial);
    s.field("primaryRewarded", &AdsIds_ZT::primaryRewarded);
    s.field("primaryNative", &AdsIds_ZT::primaryNative);
    s.field("secondaryAdsId", &AdsIds_ZT::secondaryAdsId);
    s.field("deviceModel", &AdsIds_ZT::deviceModel);
}
GB_COMPONENT(AdsIds_ZT);

}  // namespace game
