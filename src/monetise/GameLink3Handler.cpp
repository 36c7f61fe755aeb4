#include "monetise/GameLink3Handler.h"

#include "monetise/CrossPromotionFeedSchema.h"

namespace game {

const CrossPromotionFeed::FeedNames& GameLink3Handler::names() const {
    static const FeedNames n{"NativeAds: ", "GameLink3_NativeAds.json", "Gamelink3NativeAds_"};
    return n;
}

void GameLink3Handler::describe(plat::Schema<GameLink3Handler>& s) {
    describeFeed(s, "closeButton");
    s.staticField("_updatesChecked", &_updatesChecked);
}
GB_COMPONENT(GameLink3Handler);

}  // namespace game
