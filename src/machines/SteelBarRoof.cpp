/*
 * Registers the Roof bar with the description inherited from SteelBar.
 */
#include "machines/SteelBarRoof.h"

#include "platform/reflect/Reflection.h"

namespace game {

void SteelBarRoof::describe(plat::Schema<SteelBarRoof>& s) { s.inherit<SteelBar>(); }
GB_COMPONENT(SteelBarRoof);

}  // namespace game
