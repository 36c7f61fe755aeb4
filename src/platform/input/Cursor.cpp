/*
 * Reads and writes two cursor flags on the current world's InputSystem, so the settings belong to
 * that world and switch when another becomes current.
 */
#include "platform/input/Cursor.h"

#include "platform/input/InputSystem.h"

namespace plat {

void Cursor::setVisible(bool on) {
    if (auto* s = InputSystem::current()) s->cursorVisible = on;
}
bool Cursor::visible() {
    auto* s = InputSystem::current();
    return !s || s->cursorVisible;
}
void Cursor::setLocked(bool on) {
    if (auto* s = InputSystem::current()) s->cursorLocked = on;
}
bool Cursor::locked() {
    auto* s = InputSystem::current();
    return s && s->cursorLocked;
}

}  // namespace plat
