#pragma once
#include <string>

#include "monetise/CrossPromotionFeed.h"
#include "platform/core/ProcessStatic.h"

namespace plat {
template <class T>
class Schema;
}

namespace game {

// The third game-link feed. A cross-promotion feed with its own
// cache ("GameLink3_NativeAds.json", icons "Gamelink3NativeAds_" + i + ".png"), its own log prefix
// "NativeAds: " and its own once-per-run server check.
class GameLink3Handler : public CrossPromotionFeed {
public:
    static inline plat::ProcessStatic<bool> _updatesChecked{false};

    static constexpr FeedNames kNames{"NativeAds: ", "GameLink3_NativeAds.json", "Gamelink3NativeAds_"};
    const FeedNames& names() const override { return kNames; }
    static void describe(plat::Schema<GameLink3Handler>& s);
    std::string typeName() const override { return "GameLink3Handler"; }

protected:
    bool& updatesChecked() override { return *_updatesChecked; }
};

}  // namespace game
