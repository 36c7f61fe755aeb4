#pragma once
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}

namespace game {

// A video offer's panel: stores the reward kind and asks for a video.
class RewardVideoPanel : public plat::Behaviour {
public:
    int rewardType = 0;  // the kind last asked for through this panel

    void RewardedAd(int value);
    // Asks for a video and then sets the kind to 0: its reward pays nothing.
    void RewardedAd();
    void WatchVideoToUnlockVehicle();
    void ShowRewardedAd();
    void Back();

    static void describe(plat::Schema<RewardVideoPanel>& s);
    std::string typeName() const override { return "RewardVideoPanel"; }
};

}  // namespace game
