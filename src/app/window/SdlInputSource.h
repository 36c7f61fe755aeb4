#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include <SDL.h>

#include "platform/input/InputSource.h"

namespace plat {

// Turns SDL's events into the input system's: keys by the engine's codes,
// mouse buttons as keys 323..., the pointer and touches in drawable pixels
// (origin top-left), wheel notches, the screen size. The window pumps SDL
// and hands each event to add(); the input system polls what piled up.
class SdlInputSource final : public InputSource {
public:
    explicit SdlInputSource(SDL_Window* window) : window_(window) {}

    void add(const SDL_Event& e);
    void poll(InputEvents& out) override;
    // Follows the input system's cursor wishes (visible, locked to the window).
    void applyCursor(bool visible, bool locked);

    // SDL key symbol -> engine key code; 0 for keys the engine has no code for.
    static int keyCode(SDL_Keycode sym);

private:
    float toPixelsX(float points) const;
    float toPixelsY(float points) const;
    int fingerIndex(SDL_FingerID id);
    bool movesPointerAway(const SDL_Event& e) const;

    SDL_Window* window_;
    InputEvents pending_;
    bool screenSent_ = false;
    bool locked_ = false;
    Vec2 virtualPointer_{640, 360};  // while locked: where relative motion has taken it
    std::map<SDL_FingerID, int> fingers_;
    // A frame keeps one pointer position, so a button event is judged where the
    // pointer ends the frame. Once a button went down or up, a pointer move
    // elsewhere and everything after it wait for the next frame.
    bool buttonPending_ = false;
    std::vector<SDL_Event> later_;
};

}  // namespace plat
