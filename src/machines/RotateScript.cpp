/*
 * Spins its object by a fixed step per frame: 60 frames make half a turn.
 */
#include "machines/RotateScript.h"

#include "platform/reflect/Reflection.h"
#include "platform/world/Transform.h"

namespace game {

void RotateScript::onUpdate() { transform().rotate({0, 0, -3}); }

void RotateScript::describe(plat::Schema<RotateScript>&) {}
GB_COMPONENT(RotateScript);

}  // namespace game
