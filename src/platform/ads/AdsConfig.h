#pragma once
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/core/Result.h"
#include "platform/reflect/Reflection.h"

namespace plat {

class Assets;

// How the simulated ad networks behave (assets/config/ads.json). Times are
// unscaled seconds: ads run on the wall clock even while the game is paused.
//
//   { "format": 1, "loadSeconds": 1.0, "showSeconds": 3.0, "fillRate": 1.0,
//     "defaultOutcome": "earned", "deviceScale": 2.0,
//     "testDevice": "0123456789ABCDEF0123456789ABCDEF" }
struct AdsConfig {
    double loadSeconds = 1.0;  // from a load (or the secondary network's start) to a filled ad
    double showSeconds = 3.0;  // from show to the result
    double fillRate = 1.0;     // share of loads that get an ad, 0..1
    ads::Outcome defaultOutcome = ads::Outcome::Earned;  // when no outcome was scripted
    float deviceScale = 2.0f;
    // Added to every ad request: 32 upper-case hexadecimal digits.
    std::string testDevice = "0123456789ABCDEF0123456789ABCDEF";

    // Reads a config document; errors name the key ("assets/config/ads.json: /fillRate: expected 0..1, got 2").
    static Result<AdsConfig> fromJson(const Json& j, std::string_view file);
    // assets/config/ads.json; a missing or broken file is logged and the defaults are used.
    static AdsConfig load(Assets& assets);
};

}  // namespace plat
