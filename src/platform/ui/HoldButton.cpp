/*
 * Counts presses so that overlapping pointers give one onDown at 0 to 1 and one onUp at 1 to 0.
 */
#include "platform/ui/HoldButton.h"

namespace plat {

bool HoldButton::press() {
    if (!usable()) return false;
    if (++presses_ == 1) onDown.invoke(*this, "onDown");
    return true;
}

bool HoldButton::release() {
    if (presses_ <= 0) return false;
    if (--presses_ == 0) onUp.invoke(*this, "onUp");
    return true;
}

void HoldButton::onDisable() {
    if (presses_ > 0) {
        // Zeroed first, so late releases from those pointers find nothing held.
        presses_ = 0;
        onUp.invoke(*this, "onUp");
    }
}

}  // namespace plat
