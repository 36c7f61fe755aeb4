#include "machines/rotateCutterBlade.h"

#include "platform/reflect/Reflection.h"
#include "platform/world/Transform.h"

namespace game {

void rotateCutterBlade::onUpdate() { transform().rotate({speed, 0, 0}); }

void rotateCutterBlade::describe(plat::Schema<rotateCutterBlade>& s) { s.field("speed", &rotateCutterBlade::speed); }
GB_COMPONENT(rotateCutterBlade);

}  // namespace game
