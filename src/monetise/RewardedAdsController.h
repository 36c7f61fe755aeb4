#pragma once
#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/world/Behaviour.h"

namespace game {

// Shows rewarded videos from whichever ad network is ready.
class RewardedAdsController : public plat::Behaviour {
public:
    static inline plat::ProcessStatic<plat::Keep<RewardedAdsController>> Instance;
    void ShowRewardedAd();

    std::string typeName() const override { return "RewardedAdsController"; }
};

}  // namespace game
