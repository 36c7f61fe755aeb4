/*
 * Turns the panel's operations into rewarded-video requests. Data_ZT::AdType is the shared state
 * naming the reward kind; RewardedAdsController shows the video and RewardVideoScreen reads the
 * kind for its reward line.
 */
#include "monetise/RewardVideoPanel.h"

#include "monetise/Data_ZT.h"
#include "monetise/RewardedAdsController.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/SceneObject.h"

namespace game {

void RewardVideoPanel::RewardedAd(int value) {
    rewardType = value;
    // Stored before the request, because the screen reads AdType as soon as it opens.
    Data_ZT::AdType = value;
    RewardedAdsController::Instance->ShowRewardedAd();
}

void RewardVideoPanel::RewardedAd() {
    RewardedAdsController::Instance->ShowRewardedAd();
    Data_ZT::AdType = 0;
}

// Uses kind 10 and leaves rewardType as it was.
void RewardVideoPanel::WatchVideoToUnlockVehicle() {
    Data_ZT::AdType = 10;
    RewardedAdsController::Instance->ShowRewardedAd();
}

// Leaves AdType untouched, so the request carries whatever kind was stored before.
void RewardVideoPanel::ShowRewardedAd() { RewardedAdsController::Instance->ShowRewardedAd(); }

// Only hides the panel; a video already requested is not cancelled.
void RewardVideoPanel::Back() { object().setActive(false); }

void RewardVideoPanel::describe(plat::Schema<RewardVideoPanel>& s) {
    s.field("rewardType", &RewardVideoPanel::rewardType);
    // Bindings name one operation per name: "RewardedAd" takes the kind.
    s.op("RewardedAd", static_cast<void (RewardVideoPanel::*)(int)>(&RewardVideoPanel::RewardedAd));
    s.op("RewardedAdWithoutReward", static_cast<void (RewardVideoPanel::*)()>(&RewardVideoPanel::RewardedAd));
    s.op("WatchVideoToUnlockVehicle", &RewardVideoPanel::WatchVideoToUnlockVehicle);
    s.op("ShowRewardedAd", &RewardVideoPanel::ShowRewardedAd);
    s.op("Back", &RewardVideoPanel::Back);
}
GB_COMPONENT(RewardVideoPanel);

}  // namespace game
