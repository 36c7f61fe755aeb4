#pragma once
#include "platform/world/Behaviour.h"

namespace plat {

// Base of the controls that react to a press. A control that is not
// interactable, disabled or on an inactive object does not react, but it
// still takes the pointer, so a press on it never falls through.
class Selectable : public Behaviour {
public:
    bool interactable = true;

    // interactable, enabled and active: it reacts.
    bool usable() const;
    // Held by a pointer or a direct press (the front end darkens it).
    bool isPressed() const noexcept { return presses_ > 0; }

protected:
    friend class UiDriver;
    int presses_ = 0;
};

}  // namespace plat
