/*
 * Flips an on/off switch; the new state is stored before listeners run, and a click runs them
 * inside a ClickScope.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/UiDriver.h"

namespace plat {

void Toggle::setIsOn(bool on) {
    if (on == on_) return;
    on_ = on;
    onValueChanged.invoke(*this, "onValueChanged", on_);
}

bool Toggle::click() {
    if (!usable()) return false;
    UiDriver::ClickScope scope(object());
    setIsOn(!on_);
    return true;
}

}  // namespace plat
