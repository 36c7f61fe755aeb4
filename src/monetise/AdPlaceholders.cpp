// Interim bodies until the ad layer lands: every request is a no-op with a log line.
#include "monetise/AdNetwork_ZT.h"
#include "monetise/Data_ZT.h"
#include "monetise/RewardedAdsController.h"
#include "platform/core/Log.h"

namespace game {
void Data_ZT::RewardedAdWatched() { plat::log("reward dispatch is not available yet"); }
void RewardedAdsController::ShowRewardedAd() { plat::log("rewarded video is not available yet"); }
void AdNetwork_ZT::RequestBanner() {}
void AdNetwork_ZT::DestroyBanner() {}
void AdNetwork_ZT::HideBanner() {}
bool AdNetwork_ZT::IsInterstitialReady() { return false; }
void AdNetwork_ZT::ShowInterstitial() {}
}  // namespace game
