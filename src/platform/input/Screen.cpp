/*
 * Each getter asks the current InputSystem afresh, so a new size shows after the next input
 * sampling; without one, a default-built ScreenInfo answers.
 */
#include "platform/input/Screen.h"

#include "platform/input/InputSystem.h"

namespace plat {
namespace {
const InputEvents::ScreenInfo& info() {
    static const InputEvents::ScreenInfo fallback;
    auto* s = InputSystem::current();
    return s ? s->screen() : fallback;
}
}  // namespace

int Screen::width() { return info().width; }
int Screen::height() { return info().height; }
Rect Screen::safeArea() { return info().safeArea; }
float Screen::scale() { return info().scale; }

}  // namespace plat
