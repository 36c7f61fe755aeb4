#pragma once
#include "platform/math/Vec2.h"

namespace plat {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger this frame. Positions are screen pixels, origin top-left, y down.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;  // since last frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace plat
