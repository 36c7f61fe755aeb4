#pragma once
#include "platform/ads/AdTypes.h"
#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}

namespace game {

// Shows rewarded videos from whichever ad network serves this device: the
// primary one, or the secondary one on Huawei and Honor devices. No ad ready:
// nothing happens (no video, no new load, no message). Lives on a persistent
// object; the first one created is the Instance.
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
};

}  // namespace game
