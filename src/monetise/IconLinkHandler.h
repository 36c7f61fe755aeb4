#pragma once
#include <string>

#include "monetise/CrossPromotionFeed.h"
#include "platform/core/ProcessStatic.h"

namespace plat {
template <class T>
class Schema;
}

namespace game {

// An app icon linking to its store page. A cross-promotion feed with its own
// cache ("icon_Ads.json", icons "IconAds_" + i + ".png"), its own log prefix
// "NativeAds: " and its own once-per-run server check.
class IconLinkHandler : public CrossPromotionFeed {
public:
    static inline plat::ProcessStatic<bool> _updatesChecked{false};

    static constexpr FeedNames kNames{"NativeAds: ", "icon_Ads.json", "IconAds_"};
    const FeedNames& names() const override { return kNames; }
    static void describe(plat::Schema<IconLinkHandler>& s);
    std::string typeName() const override { return "IconLinkHandler"; }

protected:
    bool& updatesChecked() override { return *_updatesChecked; }
};

}  // namespace game
