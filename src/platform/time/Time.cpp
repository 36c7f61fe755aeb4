/*
 * Reads the timeline that is current at the moment of each call and caches nothing, so values
 * follow the world as it advances. The 64-bit frame counter and double clocks are narrowed to int
 * and float on return.
 */
#include "platform/time/Time.h"

#include "platform/time/Timeline.h"

namespace plat::Time {
namespace {
// Without a running world every reading is 0 (scale 1).
const FrameTimes& now() {
    static const FrameTimes none;
    auto* t = Timeline::current();
    return t ? t->times() : none;
}
}  // namespace

float delta() { return now().delta; }
float fixedDelta() { return now().fixedDelta; }
float smoothDelta() { return now().inPhysics ? now().fixedDelta : now().delta; }
float unscaledDelta() { return now().unscaledDelta; }
float sinceStart() { return static_cast<float>(now().simTime); }
float realSinceStart() { return static_cast<float>(now().realTime); }
float scale() { return now().timeScale; }
// Without a current timeline the request is dropped, not kept for a later world.
void setScale(float s) {
    if (auto* t = Timeline::current()) t->setTimeScale(s);
}
int frameCount() { return static_cast<int>(now().frame); }
bool inPhysicsStep() { return now().inPhysics; }

}  // namespace plat::Time
