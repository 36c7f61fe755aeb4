/*
 * Turns the events of the input sources into per-frame state for keys, axes, pointer, touches and
 * screen. sampleInput gathers one batch, then updates keys, pointer, scroll, screen and fingers.
 * It works out the axes last because they read the held keys, pointer travel and scroll set just
 * before. The const queries only read that result, and those that take an axis name throw if it is
 * not defined.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Fault.h"
#include "platform/world/World.h"

namespace plat {
namespace {
constexpr float kPointerAxisScale = 0.1f;  // axis units per pixel of pointer travel

bool inRange(int code) { return code >= 0 && code < kKeyCodeCount; }

float moveTowards(float v, float target, float step) {
    if (std::fabs(target - v) <= step) return target;
    return v + (target > v ? step : -step);
}
}  // namespace

const std::vector<InputSystem::AxisDef>& InputSystem::defaultAxes() {
    using K = AxisDef::Kind;
    // At a rate of 1000 an axis covers 0 to 1 in a single frame of 1 ms or longer and so acts like
    // a switch; at 3 it takes a third of a second.
    static const std::vector<AxisDef> defs = {
        {"Horizontal",
         K::Keys,
         {code(KeyCode::D), code(KeyCode::RightArrow)},
         {code(KeyCode::A), code(KeyCode::LeftArrow)},
         3,
         3},
        {"Vertical",
         K::Keys,
         {code(KeyCode::W), code(KeyCode::UpArrow)},
         {code(KeyCode::S), code(KeyCode::DownArrow)},
         3,
         3},
        {"Jump", K::Keys, {code(KeyCode::Space)}, {}, 1000, 1000},
        {"Fire1", K::Keys, {code(KeyCode::Mouse0), code(KeyCode::LeftControl)}, {}, 1000, 1000},
        {"Fire2", K::Keys, {code(KeyCode::Mouse1), code(KeyCode::LeftAlt)}, {}, 1000, 1000},
        {"Submit", K::Keys, {code(KeyCode::Return)}, {}, 1000, 1000},
        {"Cancel", K::Keys, {code(KeyCode::Escape)}, {}, 1000, 1000},
        {"Mouse X", K::PointerX, {}, {}, 0, 0},
        {"Mouse Y", K::PointerY, {}, {}, 0, 0},
        {"Mouse ScrollWheel", K::Wheel, {}, {}, 0, 0},
    };
    return defs;
}

InputSystem::InputSystem(World& world) : world_(world) {
    for (auto& d : defaultAxes()) axes_.push_back({d});
}

InputSystem& InputSystem::of(World& world) {
    if (auto* s = world.subsystem<InputSystem>()) return *s;
    return world.addSubsystem(std::make_unique<InputSystem>(world));
}

InputSystem* InputSystem::current() {
    World* w = World::currentOrNull();
    return w ? w->subsystem<InputSystem>() : nullptr;
}

void InputSystem::addSource(std::shared_ptr<InputSource> s) {
    if (s) sources_.push_back(std::move(s));
}

void InputSystem::removeSource(const InputSource& s) {
    std::erase_if(sources_, [&](const auto& p) { return p.get() == &s; });
    // The scripted source is held apart from sources_, so it is dropped here; a later scripted()
    // call makes a fresh one.
    if (scripted_.get() == &s) scripted_.reset();
}

ScriptedInput& InputSystem::scripted() {
    if (!scripted_) scripted_ = std::make_shared<ScriptedInput>();
    return *scripted_;
}

void InputSystem::defineAxis(AxisDef def) {
    if (auto* a = findAxis(def.name)) {
        // Only the definition is replaced; the axis keeps its current value and any override.
        a->def = std::move(def);
        return;
    }
    axes_.push_back({std::move(def)});
}

InputSystem::AxisState* InputSystem::findAxis(std::string_view name) {
    for (auto& a : axes_)
        if (a.def.name == name) return &a;
    return nullptr;
}

const InputSystem::AxisState& InputSystem::requireAxis(std::string_view name) const {
    for (auto& a : axes_)
        if (a.def.name == name) return a;
    throw Fault("input axis \"" + std::string(name) + "\" is not defined");
}

const InputSystem::AxisDef& InputSystem::requireButton(std::string_view name) const {
    const AxisState& a = requireAxis(name);
    if (a.def.kind != AxisDef::Kind::Keys) throw Fault("input axis \"" + std::string(name) + "\" is not a button");
    return a.def;
}

void InputSystem::sampleInput() {
    InputEvents ev;
    for (auto& s : sources_) s->poll(ev);
    if (scripted_) scripted_->poll(ev);

    down_.reset();
    up_.reset();
    for (auto& k : ev.keys) {
        if (!inRange(k.code)) continue;
        // Only a change of held_ counts, so repeated downs for a held key are dropped. A down and
        // up in one batch set both down_ and up_ and leave the key not held.
        if (k.down && !held_[k.code]) {
            held_[k.code] = true;
            down_[k.code] = true;
        } else if (!k.down && held_[k.code]) {
            held_[k.code] = false;
            up_[k.code] = true;
        }
    }

    // Travel is measured from the last known position: a move from x 640 to 650 gives 10, and
    // Mouse X then reads 1. Without a report the pointer stays put and the travel is zero.
    pointerDelta_ = {};
    if (ev.pointer) {
        pointerDelta_ = *ev.pointer - pointer_;
        pointer_ = *ev.pointer;
    }
    scroll_ = ev.scroll;
    if (ev.screen) screen_ = *ev.screen;
    applyFingers(ev.fingers);

    for (auto& a : ev.axes) {
        AxisState* s = findAxis(a.name);
        // An unknown name becomes a key axis without keys, so a source can introduce axes of its
        // own. defineAxis may reallocate axes_, so the pointer is looked up afterwards.
        if (!s) {
            AxisDef d;
            d.name = a.name;
            defineAxis(std::move(d));
            s = findAxis(a.name);
        }
        // Clearing leaves value as it was, so a key axis then eases away from the old override at
        // its usual rate.
        s->overridden = !std::isnan(a.value);
        s->overrideValue = s->overridden ? a.value : 0;
    }

    const float dt = world_.unscaledDelta();
    for (auto& a : axes_) {
        if (a.overridden) {
            a.raw = a.value = a.overrideValue;
            continue;
        }
        switch (a.def.kind) {
            case AxisDef::Kind::PointerX: a.raw = a.value = pointerDelta_.x * kPointerAxisScale; break;
            // Screen y grows downwards, so the sign is flipped to make upward travel positive.
            case AxisDef::Kind::PointerY: a.raw = a.value = -pointerDelta_.y * kPointerAxisScale; break;
            case AxisDef::Kind::Wheel: a.raw = a.value = scroll_; break;
            case AxisDef::Kind::Keys: {
                auto any = [&](const std::vector<int>& codes) {
                    return std::any_of(codes.begin(), codes.end(), [&](int c) { return inRange(c) && held_[c]; });
                };
                // Opposite keys held together cancel to 0, and the value then falls back at
                // gravity.
                a.raw = (any(a.def.positive) ? 1.f : 0.f) - (any(a.def.negative) ? 1.f : 0.f);
                if (a.raw != 0) {
                    // For example, 0.6 with raw -1 drops to 0 first, so a step of 0.3 ends the
                    // frame at -0.3 rather than 0.3.
                    if (a.value * a.raw < 0) a.value = 0;  // reversing snaps through zero
                    a.value = moveTowards(a.value, a.raw, a.def.sensitivity * dt);
                } else {
                    a.value = moveTowards(a.value, 0, a.def.gravity * dt);
                }
                break;
            }
        }
    }
}

// Ages last frame's touches before applying new events: ended ones go, the rest turn stationary
// with no travel until a move arrives.
void InputSystem::applyFingers(const std::vector<InputEvents::Finger>& fingers) {
    std::erase_if(touches_,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // A finger that came and went within one frame shows Began now and Ended next frame.
    std::vector<int> ups;
    // Swapped out first, since the event loop below may queue new ids for the frame after.
    ups.swap(fingersUpNextFrame_);
    auto find = [&](int id) -> Touch* {
        for (auto& t : touches_)
            if (t.fingerId == id) return &t;
        return nullptr;
    };
    for (int id : ups)
        if (Touch* t = find(id)) t->phase = TouchPhase::Ended;
    for (auto& f : fingers) {
        Touch* t = find(f.fingerId);
        switch (f.kind) {
            case InputEvents::Finger::Kind::Down:
                // A down for an id still in the list is ignored, so ids stay unique.
                if (!t) touches_.push_back({f.fingerId, f.position, {}, TouchPhase::Began});
                break;
            case InputEvents::Finger::Kind::Move:
                if (t && t->phase != TouchPhase::Ended) {
                    // Several moves add up: x from 10 to 15 to 12 gives 5 - 3 = 2. A touch that
                    // began this frame keeps Began while it moves.
                    t->deltaPosition += f.position - t->position;
                    t->position = f.position;
                    if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
                }
                break;
            case InputEvents::Finger::Kind::Up:
                if (t && t->phase == TouchPhase::Began)
                    fingersUpNextFrame_.push_back(f.fingerId);
                else if (t)
                    t->phase = TouchPhase::Ended;
                break;
        }
    }
}

bool InputSystem::key(int c) const { return inRange(c) && held_[c]; }
bool InputSystem::keyDown(int c) const { return inRange(c) && down_[c]; }
bool InputSystem::keyUp(int c) const { return inRange(c) && up_[c]; }

float InputSystem::axis(std::string_view name) const { return requireAxis(name).value; }
float InputSystem::axisRaw(std::string_view name) const { return requireAxis(name).raw; }

bool InputSystem::button(std::string_view name) const {
    auto& d = requireButton(name);
    return std::any_of(d.positive.begin(), d.positive.end(), [&](int c) { return key(c); });
}
bool InputSystem::buttonDown(std::string_view name) const {
    auto& d = requireButton(name);
    return std::any_of(d.positive.begin(), d.positive.end(), [&](int c) { return keyDown(c); });
}
// True when one bound key went up, even if another bound key is still held.
bool InputSystem::buttonUp(std::string_view name) const {
    auto& d = requireButton(name);
    return std::any_of(d.positive.begin(), d.positive.end(), [&](int c) { return keyUp(c); });
}

}  // namespace plat
