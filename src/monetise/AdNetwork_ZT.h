#pragma once
#include <memory>
#include <string>

#include "monetise/BannerPosition.h"
#include "monetise/BannerSize.h"
#include "platform/ads/PrimaryAds.h"
#include "platform/core/ProcessStatic.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}

namespace game {

// The primary ad network: banner, interstitial and rewarded ads. All state is
// static; the component only runs the start-up at its first frame and keeps
// its object across scene loads. Nothing here runs on a Huawei or Honor
// device (AdsIds_ZT.isHuaweiDevice): those get videos from the secondary network.
class AdNetwork_ZT : public plat::Behaviour {
public:
    // Handed over by AdsIds_ZT before the first frame.
    static inline plat::ProcessStatic<std::string> appId{""};
    static inline plat::ProcessStatic<std::string> bannerID{""};
    static inline plat::ProcessStatic<std::string> interstitialID{""};
    static inline plat::ProcessStatic<std::string> rewardedAdID{""};
    static inline plat::ProcessStatic<BannerPosition> bannerPosition{BannerPosition::Bottom};
    static inline plat::ProcessStatic<BannerSize> bannerSize{BannerSize::Banner};
    // Added to every ad request (assets/config/ads.json "testDevice" at start-up).
    static inline plat::ProcessStatic<std::string> testDeviceId{"0123456789ABCDEF0123456789ABCDEF"};

    // The network's values derived at start-up.
    static inline plat::ProcessStatic<plat::AdPosition> adPosition{plat::AdPosition::Bottom};
    static inline plat::ProcessStatic<plat::AdSize> adSize{plat::AdSize{320, 50}};
    // The current ad objects; each request replaces its one.
    static inline plat::ProcessStatic<std::shared_ptr<plat::BannerView>> bannerView;
    static inline plat::ProcessStatic<std::shared_ptr<plat::Interstitial>> interstitial;
    static inline plat::ProcessStatic<std::shared_ptr<plat::RewardedAd>> rewardedAd;

    static void RequestBanner();
    static void DestroyBanner();
    static void HideBanner();
    // True when the current interstitial is loaded; otherwise starts a new load and answers false.
    static bool IsInterstitialReady();
    // Shows the current interstitial and at once asks for the next one.
    static void ShowInterstitial();
    static void RequestInterstitial();
    // Shows the rewarded ad when it is loaded, else starts loading a new one.
    static void ShowRewardedPrimary();
    static void CreateAndLoadRewardedAd();
    static bool IsRewardedLoaded();
    static plat::AdRequest CreateAdRequest();

    static void describe(plat::Schema<AdNetwork_ZT>& s);
    std::string typeName() const override { return "AdNetwork_ZT"; }

protected:
    void onStart() override;
};

}  // namespace game
