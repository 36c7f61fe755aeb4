/*
 * Registers this feed as a component, binding its own check flag beside what describeFeed adds.
 */
#include "monetise/GameLink2Handler.h"

#include "monetise/CrossPromotionFeedSchema.h"

namespace game {

void GameLink2Handler::describe(plat::Schema<GameLink2Handler>& s) {
    describeFeed(s, "closeButton");
    s.staticField("_updatesChecked", &_updatesChecked);
}
GB_COMPONENT(GameLink2Handler);

}  // namespace game
