#include "monetise/IconLinkHandler.h"

#include "monetise/CrossPromotionFeedSchema.h"

namespace game {

const CrossPromotionFeed::FeedNames& IconLinkHandler::names() const {
    static const FeedNames n{"NativeAds: ", "icon_Ads.json", "IconAds_"};
    return n;
}

void IconLinkHandler::describe(plat::Schema<IconLinkHandler>& s) {
    describeFeed(s, "closeButton");
    s.staticField("_updatesChecked", &_updatesChecked);
}
GB_COMPONENT(IconLinkHandler);

}  // namespace game
