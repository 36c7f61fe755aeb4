#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/ads/AdTypes.h"

namespace plat {

// The secondary video network: placements by name ("" is the default one).
class SecondaryAds {
public:
    virtual ~SecondaryAds() = default;
    virtual void initialize(std::string gameId, bool testMode) = 0;
    virtual bool ready(std::string_view placement = {}) = 0;
    // `done` gets the result on the main thread at a frame boundary.
    virtual void show(std::string_view placement = {}, std::function<void(ShowResult)> done = {}) = 0;
    // How long a placement's video runs, in seconds, when the network says; 0 when it does not.
    virtual double playSeconds(std::string_view /*placement*/ = {}) const { return 0; }
};

}  // namespace plat
