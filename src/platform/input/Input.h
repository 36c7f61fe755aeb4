#pragma once
#include <span>
#include <string_view>

#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/math/Vec2.h"

namespace plat {

// Game code's view of this frame's input, read from the current world's
// InputSystem. With no world or no input system everything reads as idle
// (keys up, axes 0, no touches), though an unknown axis name is still a Fault.
// Positions are screen pixels, origin top-left, y down.
class Input {
public:
    Input() = delete;

    static float getAxis(std::string_view name);     // smoothed, -1..1 for key axes
    static float getAxisRaw(std::string_view name);  // -1, 0 or 1 for key axes
    static bool getButton(std::string_view name);
    static bool getButtonDown(std::string_view name);
    static bool getButtonUp(std::string_view name);

    static bool getKey(int code);
    static bool getKeyDown(int code);  // went down this frame
    static bool getKeyUp(int code);    // went up this frame
    static bool getKey(KeyCode k) { return getKey(code(k)); }
    static bool getKeyDown(KeyCode k) { return getKeyDown(code(k)); }
    static bool getKeyUp(KeyCode k) { return getKeyUp(code(k)); }
    static bool anyKey();
    static bool anyKeyDown();

    // 0 left, 1 right, 2 middle (the keys Mouse0, Mouse1, Mouse2).
    static bool getMouseButton(int button);
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);
    static Vec2 mousePosition();
    static float mouseScrollDelta();

    static int touchCount();
    static const Touch& getTouch(int index);  // IndexOutOfRange past touchCount()
    static std::span<const Touch> touches();
};

}  // namespace plat
