/*
 * Moves its object in a straight line towards a shared goal while the shared channel number equals
 * its own.
 */
#include "machines/SteelBarTestHook.h"

#include "platform/reflect/Reflection.h"
#include "platform/time/Time.h"
#include "platform/world/Transform.h"

namespace game {
using namespace plat;

void SteelBarTestHook::onFixedUpdate() {
    if (channel != *go) return;
    Vec3 goal{*goalX, *goalY, *goalZ};
    Vec3 p = transform().position();
    Vec3 d = goal - p;
    float step = speed * Time::delta();
    float len = d.length();
    // A remainder no longer than one step lands exactly on the goal, which also keeps a zero
    // length out of the division. With a step of 0.08, 0.05 left snaps and 0.4 left covers a
    // fifth.
    transform().setPosition(len <= step ? goal : p + d * (step / len));
}

void SteelBarTestHook::describe(Schema<SteelBarTestHook>& s) {
    s.staticField("go", &SteelBarTestHook::go);
    s.staticField("goalX", &SteelBarTestHook::goalX);
    s.staticField("goalY", &SteelBarTestHook::goalY);
    s.staticField("goalZ", &SteelBarTestHook::goalZ);
    s.field("channel", &SteelBarTestHook::channel);
    s.field("speed", &SteelBarTestHook::speed);
}
GB_COMPONENT(SteelBarTestHook);

}  // namespace game
