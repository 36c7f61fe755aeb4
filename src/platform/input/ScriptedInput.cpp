/*
 * Collects scripted calls in pending_ until poll hands them over as one batch. Key, axis and
 * finger calls queue in order, scroll adds up, and pointer and screen keep just the last value
 * given. poll then empties the batch, so no event is reported twice.
 */
#include "platform/input/ScriptedInput.h"

#include <string>

namespace plat {

void ScriptedInput::keyDown(int code) { pending_.keyDown(code); }
void ScriptedInput::keyUp(int code) { pending_.keyUp(code); }

void ScriptedInput::tap(int code) {
    pending_.keyDown(code);
    upNextFrame_.push_back(code);
}

void ScriptedInput::setAxis(std::string_view name, float value) { pending_.setAxis(std::string(name), value); }
void ScriptedInput::clearAxis(std::string_view name) { pending_.clearAxis(std::string(name)); }

void ScriptedInput::pointerMove(Vec2 p) { pending_.pointerMoved(p); }
void ScriptedInput::scroll(float notches) { pending_.scroll += notches; }

void ScriptedInput::touchDown(int fingerId, Vec2 p) { pending_.fingerDown(fingerId, p); }
void ScriptedInput::touchMove(int fingerId, Vec2 p) { pending_.fingerMoved(fingerId, p); }
void ScriptedInput::touchUp(int fingerId) { pending_.fingerUp(fingerId); }

// A plain size means a full safe area, and scale goes back to the default 1.
void ScriptedInput::setScreen(int width, int height) {
    InputEvents::ScreenInfo s;
    s.width = width;
    s.height = height;
    s.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    setScreen(s);
}
void ScriptedInput::setScreen(const InputEvents::ScreenInfo& s) { pending_.screen = s; }

void ScriptedInput::poll(InputEvents& out) {
    for (auto& k : pending_.keys) out.keys.push_back(k);
    for (auto& a : pending_.axes) out.axes.push_back(a);
    // Pointer and screen overwrite only when set, so values from sources polled earlier survive
    // otherwise.
    if (pending_.pointer) out.pointer = pending_.pointer;
    out.scroll += pending_.scroll;
    for (auto& f : pending_.fingers) out.fingers.push_back(f);
    if (pending_.screen) out.screen = pending_.screen;
    // Emptied before the ups are queued; the other way round would wipe them.
    pending_ = {};
    // Taps from this batch go up in the next one.
    for (int c : upNextFrame_) pending_.keyUp(c);
    upNextFrame_.clear();
}

}  // namespace plat
