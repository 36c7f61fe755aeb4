/*
 * Schedules its object's destruction at each activation, so no other code has to close the
 * overlay.
 */
#include "monetise/DestroyAdsLoadPannel.h"

#include "platform/reflect/Reflection.h"
#include "platform/world/World.h"

namespace game {

void DestroyAdsLoadPannel::onEnable() { plat::destroy(object(), kLifetime); }

void DestroyAdsLoadPannel::describe(plat::Schema<DestroyAdsLoadPannel>&) {}
GB_COMPONENT(DestroyAdsLoadPannel);

}  // namespace game
