#include "monetise/GameLink2Handler.h"

#include "monetise/CrossPromotionFeedSchema.h"

namespace game {

const CrossPromotionFeed::FeedNames& GameLink2Handler::names() const {
    static const FeedNames n{"NativeAds: ", "GameLink2_NativeAds.json", "Gamelink2NativeAds_"};
    return n;
}

void GameLink2Handler::describe(plat::Schema<GameLink2Handler>& s) {
    describeFeed(s, "closeButton");
    s.staticField("_updatesChecked", &_updatesChecked);
}
GB_COMPONENT(GameLink2Handler);

}  // namespace game
