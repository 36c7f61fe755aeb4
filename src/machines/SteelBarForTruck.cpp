/*
 * Registers the ForTruck bar with the description it inherits from SteelBar.
 */
#include "machines/SteelBarForTruck.h"

#include "platform/reflect/Reflection.h"

namespace game {

void SteelBarForTruck::describe(plat::Schema<SteelBarForTruck>& s) { s.inherit<SteelBar>(); }
GB_COMPONENT(SteelBarForTruck);

}  // namespace game
