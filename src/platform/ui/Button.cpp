/*
 * Gates user clicks on usability, then fires the listeners inside a scope spanning the whole
 * invocation.
 */
#include "platform/ui/Button.h"

#include "platform/ui/UiDriver.h"

namespace plat {

bool Button::click() {
    if (!usable()) return false;
    invoke();
    return true;
}

void Button::invoke() {
    UiDriver::ClickScope scope(object());
    onClick.invoke(*this, "onClick");
}

}  // namespace plat
