#pragma once
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"

namespace plat {

// What input sources report for one frame, in the order it happened. The
// input system turns it into held / went-down / went-up state.
struct InputEvents {
    struct Key {
        int code;
        bool down;
    };
    struct Axis {
        std::string name;
        float value;  // NaN: stop overriding, go back to the keys
    };
    struct Finger {
        enum class Kind { Down, Move, Up } kind;
        int fingerId;
        Vec2 position;
    };
    struct ScreenInfo {
        int width = 1280, height = 720;  // pixels
        Rect safeArea{0, 0, 1280, 720};  // pixels, origin top-left
        float scale = 1;                 // device pixels per point
    };

    std::vector<Key> keys;  // mouse buttons are keys 323...
    std::vector<Axis> axes;
    std::optional<Vec2> pointer;  // new pointer position: screen pixels, origin top-left, y down
    float scroll = 0;             // wheel notches, positive away from the user
    std::vector<Finger> fingers;
    std::optional<ScreenInfo> screen;

    void keyDown(int code) { keys.push_back({code, true}); }
    void keyUp(int code) { keys.push_back({code, false}); }
    void setAxis(std::string name, float v) { axes.push_back({std::move(name), v}); }
    void clearAxis(std::string name) { axes.push_back({std::move(name), std::nanf("")}); }
    void pointerMoved(Vec2 p) { pointer = p; }
    void fingerDown(int id, Vec2 p) { fingers.push_back({Finger::Kind::Down, id, p}); }
    void fingerMoved(int id, Vec2 p) { fingers.push_back({Finger::Kind::Move, id, p}); }
    void fingerUp(int id) { fingers.push_back({Finger::Kind::Up, id, {}}); }
};

}  // namespace plat
