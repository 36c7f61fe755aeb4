#pragma once
#include <string>

#include "platform/time/Routine.h"

namespace game {

class GamePlayScript;

// The level's passing messages: a two-second objective line, the fade panel,
// the camera shake and the hint hands. It works on its level's widgets
// (objText, FadePanel, CamShake, TruckHand) and the istreehandActive flag;
// the level owns it and forwards its operations here. Routines run on the
// level, except the hint routines, which the caller starts on its own object.
class HudMessages {
public:
    explicit HudMessages(GamePlayScript& level) : level_(level) {}
    HudMessages(const HudMessages&) = delete;
    HudMessages& operator=(const HudMessages&) = delete;

    // Shows `s` for 2 s; a later message shows only until the earlier one's 2 s are up.
    void show(std::string s);
    // The fade panel for 1.5 s.
    void fade();
    void shake();
    // The truck hint for 3 s (shown only while no tree hint has been shown).
    plat::Routine<> truckHand();
    plat::Routine<> tapHand();

private:
    plat::Routine<> showFor(std::string s);
    plat::Routine<> fadeRoutine();

    GamePlayScript& level_;
};

}  // namespace game
