/*
 * Swaps a spot's marker for its bomb model once FirstPersonController has finished planting there.
 */
#include "hero/BombScript.h"

#include "platform/reflect/Reflection.h"
#include "play/Describe.h"

namespace game {

void BombScript::ActiveBomb() {
    Bomb->setActive(true);
    Point->setActive(false);
}

void BombScript::describe(plat::Schema<BombScript>& s) {
    GB_FIELD(s, Bomb);
    GB_FIELD(s, Point);
    GB_OP(s, ActiveBomb);
}
GB_COMPONENT(BombScript);

}  // namespace game
