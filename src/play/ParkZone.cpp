/*
 * Moves a parking bar's fill with frame time and tells when it is full.
 */
#include "play/ParkZone.h"

#include <algorithm>

namespace game {

float ParkZone::step(float fill, float deltaSeconds) const {
    float next = fill;
    if (ispark)
        next = fill + rate_ * deltaSeconds;
    else if (!risingOnly)
        next = fill - rate_ * deltaSeconds;
    // Clamping yields exactly 1, which the equality test in stay relies on: fill 0.9 plus 0.5 *
    // 0.5 is 1.15 and becomes 1.
    return std::clamp(next, 0.f, 1.f);
}

bool ParkZone::stay(float fill) {
    ispark = true;
    return fill == 1.f;
}

}  // namespace game
