/*
 * Registers the level data switch with reflection, so that it can be called by name.
 */
#include "hero/Aeroplane.h"

#include "platform/reflect/Reflection.h"
#include "play/Describe.h"

namespace game {

void Aeroplane::describe(plat::Schema<Aeroplane>& s) {
    GB_FIELD(s, levelData);
    GB_OP(s, ActiveLevelData);
}
GB_COMPONENT(Aeroplane);

}  // namespace game
