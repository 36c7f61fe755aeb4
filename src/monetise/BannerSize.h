#pragma once

namespace game {

// The banner's size; Adaptive is worked out from the screen width at start-up.
enum class BannerSize {
    Banner = 0,
    SmartBanner = 1,
    MediumRectangle = 2,
    IABBanner = 3,
    Leaderboard = 4,
    Adaptive = 5
};

}  // namespace game
