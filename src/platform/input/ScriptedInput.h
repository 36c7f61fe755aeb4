#pragma once
#include <string_view>
#include <vector>

#include "platform/input/InputSource.h"
#include "platform/input/KeyCode.h"

namespace plat {

// Input fed by tests and play scripts. Calls between frames take effect at
// the next input phase, in call order:
//
//   auto& in = InputSystem::of(world).scripted();
//   in.tap(KeyCode::J);        // next frame: J went down (and is held); the frame after: went up
//   in.setAxis("Horizontal", 1);  // stays until set again or cleared
//   in.pointerMove({640, 360}); in.mouseDown(0); ... in.mouseUp(0);
class ScriptedInput final : public InputSource {
public:
    void keyDown(int code);
    void keyUp(int code);
    void keyDown(KeyCode k) { keyDown(plat::code(k)); }
    void keyUp(KeyCode k) { keyUp(plat::code(k)); }
    // Down at the next frame, up at the one after.
    void tap(int code);
    void tap(KeyCode k) { tap(plat::code(k)); }

    // Overrides an axis until set again; clearAxis gives it back to the keys.
    void setAxis(std::string_view name, float value);
    void clearAxis(std::string_view name);

    // Screen pixels, origin top-left, y down.
    void pointerMove(Vec2 p);
    void mouseDown(int button) { keyDown(plat::code(KeyCode::Mouse0) + button); }
    void mouseUp(int button) { keyUp(plat::code(KeyCode::Mouse0) + button); }
    void scroll(float notches);

    void touchDown(int fingerId, Vec2 p);
    void touchMove(int fingerId, Vec2 p);
    void touchUp(int fingerId);

    void setScreen(int width, int height);
    void setScreen(const InputEvents::ScreenInfo& s);

    void poll(InputEvents& out) override;

private:
    InputEvents pending_;
    std::vector<int> upNextFrame_;
};

}  // namespace plat
