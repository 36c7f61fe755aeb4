#pragma once
#include <memory>

#include "platform/ads/AdTypes.h"
#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
class RewardedAd;
}  // namespace plat

namespace game {

// Shows rewarded videos from whichever ad network serves this device: the
// primary one, or the secondary one on Huawei and Honor devices, and tells
// RewardVideoScreen when one plays and ends. No ad ready: no video and no new
// load; the screen says so. Lives on a persistent object; the first one
// created is the Instance.
class RewardedAdsController : public plat::Behaviour {
public:
    static inline plat::ProcessStatic<plat::Keep<RewardedAdsController>> Instance;
    void ShowRewardedAd();
    void ShowRewarded();
    // The secondary network's answer to a shown video.
    void HandleShowResult(plat::ShowResult result);

    static void describe(plat::Schema<RewardedAdsController>& s);
    std::string typeName() const override { return "RewardedAdsController"; }

protected:
    void onCreate() override;

private:
    // Opens the screen and closes it on the primary ad's closed or failed-to-show.
    void watchPrimary();
    std::weak_ptr<plat::RewardedAd> watched_;
};

}  // namespace game
