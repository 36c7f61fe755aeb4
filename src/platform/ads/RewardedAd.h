#pragma once
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/core/Event.h"

namespace plat {

// A rewarded video of the primary network. One object serves one show;
// the events arrive on the main thread at a frame boundary.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    virtual void load(AdRequest request) = 0;
    virtual bool loaded() const = 0;
    virtual void show() = 0;
    // How long a shown video runs, in seconds, when the network says; 0 when it does not.
    virtual double playSeconds() const { return 0; }

    Event<> loadedEvent;
    Event<std::string> failedToLoad;
    Event<> opening;
    Event<std::string> failedToShow;
    Event<> earnedReward;
    Event<> closed;
};

}  // namespace plat
