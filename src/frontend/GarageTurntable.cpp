/*
 * Turns by rate times frame time, so the speed does not depend on the frame rate: 20 degrees per
 * second is one turn in 18 seconds.
 */
#include "frontend/GarageTurntable.h"

#include "platform/reflect/Reflection.h"
#include "platform/time/Time.h"
#include "platform/world/Transform.h"

namespace game {
using namespace plat;

void GarageTurntable::onUpdate() { transform().rotate({0, degreesPerSecond * Time::delta(), 0}, true); }

void GarageTurntable::describe(Schema<GarageTurntable>& s) {
    s.field("degreesPerSecond", &GarageTurntable::degreesPerSecond);
}
GB_COMPONENT(GarageTurntable);

}  // namespace game
