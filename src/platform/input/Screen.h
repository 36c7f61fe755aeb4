#pragma once
#include "platform/math/Rect.h"

namespace plat {

// The window or device screen as the front end reports it (pixels; the safe
// area has its origin top-left). 1280×720 with a full safe area until told.
class Screen {
public:
    Screen() = delete;
    static int width();
    static int height();
    static Rect safeArea();
    // Device pixels per point.
    static float scale();
};

}  // namespace plat
