/*
 * Looks up the current world's InputSystem on each call and forwards to it, with idle values when
 * there is none. No state is kept here, so a change of current world takes effect at the next
 * call. Mouse buttons go through the key queries, and touches are handed out as a view of the
 * system's own list.
 */
#include "platform/input/Input.h"

#include <vector>

#include "platform/core/Handle.h"
#include "platform/input/InputSystem.h"

namespace plat {
namespace {
// Axis names are checked even with no input system, so a typo shows up in tests.
void checkAxisName(std::string_view name) {
    // Just the default names are known here; an axis added through defineAxis lives in an
    // InputSystem and so throws without one.
    for (auto& d : InputSystem::defaultAxes())
        if (d.name == name) return;
    throw Fault("input axis \"" + std::string(name) + "\" is not defined");
}
}  // namespace

float Input::getAxis(std::string_view name) {
    if (auto* s = InputSystem::current()) return s->axis(name);
    checkAxisName(name);
    return 0;
}
float Input::getAxisRaw(std::string_view name) {
    if (auto* s = InputSystem::current()) return s->axisRaw(name);
    checkAxisName(name);
    return 0;
}
bool Input::getButton(std::string_view name) {
    if (auto* s = InputSystem::current()) return s->button(name);
    checkAxisName(name);
    return false;
}
bool Input::getButtonDown(std::string_view name) {
    if (auto* s = InputSystem::current()) return s->buttonDown(name);
    checkAxisName(name);
    return false;
}
bool Input::getButtonUp(std::string_view name) {
    if (auto* s = InputSystem::current()) return s->buttonUp(name);
    checkAxisName(name);
    return false;
}

bool Input::getKey(int c) {
    auto* s = InputSystem::current();
    return s && s->key(c);
}
bool Input::getKeyDown(int c) {
    auto* s = InputSystem::current();
    return s && s->keyDown(c);
}
bool Input::getKeyUp(int c) {
    auto* s = InputSystem::current();
    return s && s->keyUp(c);
}
bool Input::anyKey() {
    auto* s = InputSystem::current();
    return s && s->anyKey();
}
bool Input::anyKeyDown() {
    auto* s = InputSystem::current();
    return s && s->anyKeyDown();
}

// Without the b >= 0 test, a button of -17 would land on 323 - 17 = 306, the LeftControl key.
bool Input::getMouseButton(int b) { return b >= 0 && getKey(code(KeyCode::Mouse0) + b); }
bool Input::getMouseButtonDown(int b) { return b >= 0 && getKeyDown(code(KeyCode::Mouse0) + b); }
bool Input::getMouseButtonUp(int b) { return b >= 0 && getKeyUp(code(KeyCode::Mouse0) + b); }

Vec2 Input::mousePosition() {
    auto* s = InputSystem::current();
    return s ? s->pointer() : Vec2{};
}
float Input::mouseScrollDelta() {
    auto* s = InputSystem::current();
    return s ? s->scroll() : 0.f;
}

int Input::touchCount() { return static_cast<int>(touches().size()); }

// The reference points into the input system's list, not into the local span, so use it only until
// the next sampling changes that list.
const Touch& Input::getTouch(int index) {
    auto t = touches();
    // The sign is tested before the cast below, as -1 turned into size_t would be a huge index.
    if (index < 0 || index >= static_cast<int>(t.size())) detail::throwIndex(index, static_cast<int>(t.size()));
    return t[static_cast<std::size_t>(index)];
}

std::span<const Touch> Input::touches() {
    auto* s = InputSystem::current();
    if (!s) return {};
    return {s->touches().data(), s->touches().size()};
}

}  // namespace plat
