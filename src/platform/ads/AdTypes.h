#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Where a banner sits on the screen.
enum class AdPosition { Bottom, Top, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// A banner's size in device-independent units.
struct AdSize {
    int width = 0;
    int height = 0;
    bool operator==(const AdSize&) const = default;

    static const AdSize Banner;           // 320 x 50
    static const AdSize SmartBanner;      // full width x 50 (width 0: the screen's)
    static const AdSize MediumRectangle;  // 300 x 250
    static const AdSize IABBanner;        // 468 x 60
    static const AdSize Leaderboard;      // 728 x 90
};

// Every load carries a fresh request.
struct AdRequest {
    std::vector<std::string> testDevices;
};

// The secondary network's answer to a shown placement.
enum class ShowResult { Failed, Skipped, Finished };

namespace ads {

// What the user does with the next ad that is asked for (tests and play scripts choose it).
enum class Outcome {
    Earned,      // watched to the end: reward, then closed
    Skipped,     // closed early: no reward
    Failed,      // the ad could not be shown
    Unavailable  // no ad ready: the next "is it loaded?" answers no
};

std::optional<Outcome> parseOutcome(std::string_view word);
std::string_view outcomeName(Outcome o);

}  // namespace ads
}  // namespace plat
