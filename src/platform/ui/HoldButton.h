#pragma once
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace plat {

// A button that acts while held (steering, brake, sprint): onDown when the
// first pointer presses it, onUp when the last lets go — or when it stops
// being usable while held, so nothing stays stuck on.
class HoldButton : public Selectable {
public:
    UiEvent<> onDown;
    UiEvent<> onUp;

    bool isHeld() const noexcept { return presses_ > 0; }

    // A user's press: false (nothing) when not usable().
    bool press();
    // Lets go of one press; false when it was not held.
    bool release();

    std::string typeName() const override { return "HoldButton"; }

protected:
    void onDisable() override;
};

}  // namespace plat
