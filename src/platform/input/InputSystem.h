#pragma once
#include <bitset>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputEvents.h"
#include "platform/input/InputSource.h"
#include "platform/input/KeyCode.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/Touch.h"
#include "platform/world/Subsystem.h"

namespace plat {

class World;

// The input phase: polls every source once per frame (registration order,
// the scripted source last) and keeps this frame's state. "Went down" and
// "went up" are true for exactly the frame the event was sampled in. Game
// code reads it through the Input, Screen and Cursor facades.
//
// Axes: key axes ("Horizontal", "Vertical", "Jump", ...) read -1/0/1 raw and
// move towards that at `sensitivity` units/s (back to 0 at `gravity`,
// snapping through 0 on reversal) in getAxis; pointer axes ("Mouse X",
// "Mouse Y": pointer delta in pixels × 0.1, y up; "Mouse ScrollWheel":
// notches) are per-frame values. A source may override any axis (an on-screen
// stick, a script); the override holds until it is set again or cleared.
class InputSystem final : public Subsystem {
public:
    struct AxisDef {
        enum class Kind { Keys, PointerX, PointerY, Wheel };
        std::string name;
        Kind kind = Kind::Keys;
        std::vector<int> positive, negative;  // key codes
        float sensitivity = 3, gravity = 3;   // units per second
    };

    explicit InputSystem(World& world);
    // The world's input system, added on first use.
    static InputSystem& of(World& world);
    // The current world's input system, or nullptr (no world, or none added).
    static InputSystem* current();

    void addSource(std::shared_ptr<InputSource> s);
    void removeSource(const InputSource& s);
    // The scripted source, made on first use.
    ScriptedInput& scripted();

    void sampleInput() override;

    // --- state of this frame ---
    bool key(int code) const;
    bool keyDown(int code) const;
    bool keyUp(int code) const;
    bool anyKey() const { return held_.any(); }
    bool anyKeyDown() const { return down_.any(); }
    // Throws Fault for a name that is not defined.
    float axis(std::string_view name) const;
    float axisRaw(std::string_view name) const;
    // A key axis's positive keys.
    bool button(std::string_view name) const;
    bool buttonDown(std::string_view name) const;
    bool buttonUp(std::string_view name) const;

    Vec2 pointer() const noexcept { return pointer_; }
    Vec2 pointerDelta() const noexcept { return pointerDelta_; }
    float scroll() const noexcept { return scroll_; }
    const std::vector<Touch>& touches() const noexcept { return touches_; }
    const InputEvents::ScreenInfo& screen() const noexcept { return screen_; }

    bool cursorVisible = true;
    bool cursorLocked = false;  // the front end keeps the pointer at the window centre

    void defineAxis(AxisDef def);
    static const std::vector<AxisDef>& defaultAxes();

private:
    struct AxisState {
        AxisDef def;
        float value = 0, raw = 0;
        bool overridden = false;
        float overrideValue = 0;
    };
    AxisState* findAxis(std::string_view name);
    const AxisState& requireAxis(std::string_view name) const;
    const AxisDef& requireButton(std::string_view name) const;
    void applyFingers(const std::vector<InputEvents::Finger>& fingers);

    World& world_;
    std::vector<std::shared_ptr<InputSource>> sources_;
    std::shared_ptr<ScriptedInput> scripted_;
    std::bitset<kKeyCodeCount> held_, down_, up_;
    std::vector<AxisState> axes_;
    Vec2 pointer_{640, 360}, pointerDelta_;
    float scroll_ = 0;
    std::vector<Touch> touches_;
    std::vector<int> fingersUpNextFrame_;
    InputEvents::ScreenInfo screen_;
};

}  // namespace plat
