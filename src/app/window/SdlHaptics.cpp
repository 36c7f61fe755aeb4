/*
 * Turns impacts into rumble on one game controller, which is looked up at each impact and kept
 * open between them.
 */
#include "app/window/SdlHaptics.h"

namespace plat {

SdlHaptics::SdlHaptics() : ok_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

SdlHaptics::~SdlHaptics() {
    if (pad_) SDL_GameControllerClose(pad_);
    if (ok_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SDL_GameController* SdlHaptics::open() {
    // A pad unplugged since the last impact is closed here and the search starts over; null means
    // none was found.
    if (pad_ && SDL_GameControllerGetAttached(pad_)) return pad_;
    if (pad_) SDL_GameControllerClose(pad_);
    pad_ = nullptr;
    for (int i = 0; ok_ && i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i) && (pad_ = SDL_GameControllerOpen(i))) break;
    return pad_;
}

// The rumble call returns at once, and a new impact replaces one still running.
void SdlHaptics::impact(Impact kind) {
    SDL_GameController* pad = open();
    if (!pad) return;
    // Strength of the low and high motors and how long they run.
    Uint16 strength = kind == Impact::Light ? 0x4000 : kind == Impact::Medium ? 0x8000 : 0xC000;
    Uint32 ms = kind == Impact::Heavy ? 120 : 60;
    SDL_GameControllerRumble(pad, strength, strength, ms);
}

}  // namespace plat
