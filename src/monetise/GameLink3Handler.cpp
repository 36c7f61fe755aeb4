/*
 * Registers the third feed as a component, with its own check flag bound beside describeFeed's
 * bindings.
 */
#include "monetise/GameLink3Handler.h"

#include "monetise/CrossPromotionFeedSchema.h"

namespace game {

void GameLink3Handler::describe(plat::Schema<GameLink3Handler>& s) {
    describeFeed(s, "closeButton");
    s.staticField("_updatesChecked", &_updatesChecked);
}
GB_COMPONENT(GameLink3Handler);

}  // namespace game
