/*
 * Registers the icon feed as a component and binds its own check flag by name.
 */
#include "monetise/IconLinkHandler.h"

#include "monetise/CrossPromotionFeedSchema.h"

namespace game {

void IconLinkHandler::describe(plat::Schema<IconLinkHandler>& s) {
    describeFeed(s, "closeButton");
    s.staticField("_updatesChecked", &_updatesChecked);
}
GB_COMPONENT(IconLinkHandler);

}  // namespace game
