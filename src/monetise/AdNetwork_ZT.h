#pragma once
#include "platform/world/Behaviour.h"

namespace game {

// The primary ad network: banner, interstitial and rewarded ads.
class AdNetwork_ZT : public plat::Behaviour {
public:
    static void RequestBanner();
    static void DestroyBanner();
    static void HideBanner();
    static bool IsInterstitialReady();
    static void ShowInterstitial();

    std::string typeName() const override { return "AdNetwork_ZT"; }
};

}  // namespace game
