#pragma once
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace plat {

// An on/off switch; a click flips it. onValueChanged fires only on a change.
class Toggle : public Selectable {
public:
    UiEvent<bool> onValueChanged;

    bool isOn() const noexcept { return on_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on) noexcept { on_ = on; }
    // A user's click: false (nothing) when not usable().
    bool click();

    std::string typeName() const override { return "Toggle"; }

private:
    bool on_ = false;
};

}  // namespace plat
