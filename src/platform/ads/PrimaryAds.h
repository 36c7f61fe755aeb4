#pragma once
#include <memory>
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/Interstitial.h"
#include "platform/ads/NativeAd.h"
#include "platform/ads/RewardedAd.h"

namespace plat {

// The primary ad network: banners, interstitials and rewarded videos.
class PrimaryAds {
public:
    virtual ~PrimaryAds() = default;
    virtual void initialize(std::string appId) = 0;
    // The option that pauses the app while an ad covers it.
    virtual void setPauseOnShow(bool on) = 0;
    virtual std::unique_ptr<BannerView> banner(std::string unit, AdSize size, AdPosition position) = 0;
    virtual std::unique_ptr<Interstitial> interstitial(std::string unit) = 0;
    virtual std::unique_ptr<RewardedAd> rewarded(std::string unit) = 0;
    // A loader of unified native ads for the unit.
    virtual std::unique_ptr<NativeLoader> native(std::string unit) = 0;
    // The anchored adaptive banner for the current orientation at `widthDp` units.
    virtual AdSize adaptiveBanner(int widthDp) = 0;
    // Device pixels per device-independent unit.
    virtual float deviceScale() = 0;
};

}  // namespace plat
