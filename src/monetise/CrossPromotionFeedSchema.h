/*
 * Adds the feed's common fields to a handler's schema. It is a template so that each handler
 * passes its own schema type, and closeName sets the name under which closeControl appears.
 */
#pragma once
#include "monetise/CrossPromotionFeed.h"
#include "platform/reflect/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace game {

// The fields every handler shows under the same names.
template <class T>
void CrossPromotionFeed::describeFeed(plat::Schema<T>& s, const char* closeName) {
    s.field("configFileUrl", &T::configFileUrl);
    s.field("logOn", &T::logOn);
    s.field("PromoImage", &T::PromoImage);
    s.field("PlayBtn", &T::PlayBtn);
    s.field(closeName, &T::closeControl);
    s.field("randomNumberofApps", &T::randomNumberofApps);
    s.field("id", &T::id);
}

}  // namespace game
