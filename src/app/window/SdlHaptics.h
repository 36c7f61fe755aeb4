#pragma once
#include <SDL.h>

#include "platform/services/Haptics.h"

namespace plat {

// Rumbles the first connected game controller; quiet without one. The
// controller is looked for again at each impact while none is open, so one
// plugged in during play is used.
class SdlHaptics final : public Haptics {
public:
    SdlHaptics();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    void impact(Impact kind) override;

private:
    SDL_GameController* open();
    bool ok_ = false;
    SDL_GameController* pad_ = nullptr;
};

}  // namespace plat
