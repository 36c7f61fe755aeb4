#pragma once
#include <string>

#include "monetise/CrossPromotionFeed.h"
#include "platform/core/ProcessStatic.h"

namespace plat {
template <class T>
class Schema;
}

namespace game {

// The second game-link feed. A cross-promotion feed with its own
// cache ("GameLink2_NativeAds.json", icons "Gamelink2NativeAds_" + i + ".png"), its own log prefix
// "NativeAds: " and its own once-per-run server check.
class GameLink2Handler : public CrossPromotionFeed {
public:
    static inline plat::ProcessStatic<bool> _updatesChecked{false};

    static constexpr FeedNames kNames{"NativeAds: ", "GameLink2_NativeAds.json", "Gamelink2NativeAds_"};
    const FeedNames& names() const override { return kNames; }
    static void describe(plat::Schema<GameLink2Handler>& s);
    std::string typeName() const override { return "GameLink2Handler"; }

protected:
    bool& updatesChecked() override { return *_updatesChecked; }
};

}  // namespace game
