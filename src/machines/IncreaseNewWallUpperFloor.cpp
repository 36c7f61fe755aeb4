/*
 * Supplies IncreaseNewWall with a row whose finish, -0.1, lies below its rise limit of 0, so the
 * finish ends the climb.
 */
#include "machines/IncreaseNewWallUpperFloor.h"

#include "platform/reflect/Reflection.h"

namespace game {

IncreaseNewWallUpperFloor::IncreaseNewWallUpperFloor() : IncreaseNewWall(Variant{true, 0.f, -0.1f}) {}

void IncreaseNewWallUpperFloor::describe(plat::Schema<IncreaseNewWallUpperFloor>& s) { s.inherit<IncreaseNewWall>(); }
GB_COMPONENT(IncreaseNewWallUpperFloor);

}  // namespace game
