#pragma once
#include "platform/core/ProcessStatic.h"

namespace game {

// Reward dispatch: the kind stored in AdType is paid by its handler when a
// rewarded video is reported as earned.
class Data_ZT {
public:
    static inline plat::ProcessStatic<int> AdType{0};
    // A rewarded video was watched to the end: pay the reward of AdType.
    static void RewardedAdWatched();
};

}  // namespace game
