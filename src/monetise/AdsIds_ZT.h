#pragma once
#include <string>

#include "monetise/BannerPosition.h"
#include "monetise/BannerSize.h"
#include "platform/core/ProcessStatic.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}

namespace game {

// The ad settings of the first scene. When created it reads the remote ad
// settings (only while the network is reachable), hands the scene's unit ids
// to the ad layer and starts the secondary network; at its first frame it
// flags Huawei and Honor devices, which do without the primary network.
class AdsIds_ZT : public plat::Behaviour {
public:
    // The device model names a maker whose phones lack the primary network.
    static inline plat::ProcessStatic<bool> isHuaweiDevice{false};
    // Interstitials may be requested at start-up ("Ads_Status").
    static inline plat::ProcessStatic<bool> AdsStatus{false};
    // Remote values nothing in the game reads yet.
    static inline plat::ProcessStatic<int> AdPriority0{0}, AdPriority1{1}, AdPriority2{2}, AdPriority3{3},
        AdPriority4{4};
    static inline plat::ProcessStatic<bool> CB_Promotion{false};
    static inline plat::ProcessStatic<bool> bannerView{false};

    BannerPosition bannerPosition = BannerPosition::Bottom;
    BannerSize bannerSize = BannerSize::Banner;
    std::string adAppId, primaryBanner, primaryInterstitial, primaryRewarded, primaryNative, secondaryAdsId;
    std::string deviceModel;  // lower case, after the first frame

    // The remote keys into the statics (what creation does while reachable).
    static void ReadRemoteSettings();

    static void describe(plat::Schema<AdsIds_ZT>& s);
    std::string typeName() const override { return "AdsIds_ZT"; }

protected:
    void onCreate() override;
    void onStart() override;
};

}  // namespace game
