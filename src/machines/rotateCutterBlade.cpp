/*
 * Turns the disc by a fixed step in each update, so its speed follows the frame rate: the default
 * 10 degrees at 60 frames per second makes 600 degrees a second.
 */
#include "machines/rotateCutterBlade.h"

#include "platform/reflect/Reflection.h"
#include "platform/world/Transform.h"

namespace game {

void rotateCutterBlade::onUpdate() { transform().rotate({speed, 0, 0}); }

void rotateCutterBlade::describe(plat::Schema<rotateCutterBlade>& s) {
    using B = rotateCutterBlade;
    s.field("speed", &B::speed);
    // The machine's scene starts the disc still.
    s.property("enabled", static_cast<bool (B::*)() const>(&B::enabled),
               static_cast<void (B::*)(bool)>(&B::setEnabled));
}
GB_COMPONENT(rotateCutterBlade);

}  // namespace game
