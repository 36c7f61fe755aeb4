#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Vec2.h"

namespace plat {

class SceneObject;

// What the play-script runner needs from the UI, input and ad layers. Each
// layer fills its hooks once (a static initialiser or start-up code); a
// command whose hook is empty fails the script with "needs ...".
// Hooks return "" when done, else why they could not act ("not interactable").
struct ScriptDriver {
    enum class DragPhase { Begin, Move, End };
    enum class KeyAction { Down, Up, Tap };

    std::function<std::string(SceneObject&)> click;    // a Button
    std::function<std::string(SceneObject&)> press;    // a HoldButton goes down
    std::function<std::string(SceneObject&)> release;  // ... and up
    std::function<std::string(SceneObject&, float)> slider;
    // Begin, then one Move per frame with that frame's share of the delta (reference pixels), then End.
    std::function<std::string(SceneObject&, DragPhase, Vec2)> drag;
    std::function<std::string(std::string_view axis, float value)> axis;
    std::function<std::string(std::string_view key, KeyAction)> key;
    // Reads for expressions; nullopt when the object has no such widget.
    std::function<std::optional<std::string>(SceneObject&)> text;
    std::function<std::optional<float>(SceneObject&)> fill;
    // "earned", "skipped", "failed", "unavailable": outcome of the next video or interstitial.
    std::function<std::string(std::string_view outcome)> adsNext;

    // The process-wide table.
    static ScriptDriver& hooks();
};

}  // namespace plat
