#pragma once
#include "platform/reflect/Reflection.h"

namespace game {

// The on-screen driving buttons of the HUD act on whichever vehicle the player
// drives now (the level's vehicle is not known when the HUD loads): each hold
// goes to the active player vehicle, and does nothing while there is none.
//   "onDown": [{"target": "DriveControls", "op": "Accelerate", "arg": true}]
class DriveControls {
public:
    static void Accelerate(bool held);
    static void Reverse(bool held);
    static void Left(bool held);
    static void Right(bool held);
    // The wheel brakes; the HUD's brake hold pairs it with the pressure brake,
    // so a braked machine also stays put while its booms swing.
    static void Brake(bool held);

    static void describe(plat::Schema<DriveControls>& s);
};

}  // namespace game
