/*
 * Registers the feed as a component, passing "closeBtn" to describeFeed and binding its own check
 * flag.
 */
#include "monetise/SelfCrossPromotionHandler.h"

#include "monetise/CrossPromotionFeedSchema.h"

namespace game {

void SelfCrossPromotionHandler::describe(plat::Schema<SelfCrossPromotionHandler>& s) {
    describeFeed(s, "closeBtn");
    s.staticField("_updatesChecked", &_updatesChecked);
}
GB_COMPONENT(SelfCrossPromotionHandler);

}  // namespace game
