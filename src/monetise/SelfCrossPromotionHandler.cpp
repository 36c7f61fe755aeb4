#include "monetise/SelfCrossPromotionHandler.h"

#include "monetise/CrossPromotionFeedSchema.h"

namespace game {

const CrossPromotionFeed::FeedNames& SelfCrossPromotionHandler::names() const {
    static const FeedNames n{"SelfCrossPromo: ", "Oblan_SelfCrossPromo.json", "SelfCrossPromo_"};
    return n;
}

void SelfCrossPromotionHandler::describe(plat::Schema<SelfCrossPromotionHandler>& s) {
    describeFeed(s, "closeBtn");
    s.staticField("_updatesChecked", &_updatesChecked);
}
GB_COMPONENT(SelfCrossPromotionHandler);

}  // namespace game
