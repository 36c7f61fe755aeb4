/*
 * Computes height and roll each frame from elapsed time alone, so no error builds up and frame
 * rate does not alter the motion.
 */
#include "hero/Boat.h"

#include <cmath>

#include "platform/reflect/Reflection.h"
#include "platform/time/Time.h"
#include "platform/world/Transform.h"
#include "play/Describe.h"

namespace game {
using namespace plat;

namespace {
constexpr float kRoll = 3.f;        // degrees
// Just under a quarter cycle (about 1.57), so the roll is near its peak while the height passes
// its rest level.
constexpr float kRollPhase = 1.5f;  // radians ahead of the bobbing
}  // namespace

void Boat::onStart() { orgY = transform().position().y; }

void Boat::onUpdate() {
    float t = static_cast<float>(Time::sinceStart());
    Vec3 p = transform().position();
    // Rest height 10 and moveDis 0.2 give 9.8 to 10.2.
    transform().setPosition({p.x, orgY + moveDis * std::sin(t * waveSpeed), p.z});
    Vec3 e = transform().localEulerAngles();
    transform().setLocalEulerAngles({e.x, e.y, kRoll * std::sin(t * waveSpeed + kRollPhase)});
}

void Boat::describe(Schema<Boat>& s) {
    GB_FIELD(s, orgY);
    GB_FIELD(s, waveSpeed);
    GB_FIELD(s, moveDis);
}
GB_COMPONENT(Boat);

}  // namespace game
