/*
 * Registers the Train bar with the description inherited from SteelBar.
 */
#include "machines/TrainBar.h"

#include "platform/reflect/Reflection.h"

namespace game {

void TrainBar::describe(plat::Schema<TrainBar>& s) { s.inherit<SteelBar>(); }
GB_COMPONENT(TrainBar);

}  // namespace game
