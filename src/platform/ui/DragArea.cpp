/*
 * Turns begin, move and end calls into drag events, with one flag ensuring that moves and ends are
 * reported only during a drag.
 */
#include "platform/ui/DragArea.h"

namespace plat {

bool DragArea::beginDrag() {
    if (dragging_ || !isActiveAndEnabled()) return false;
    dragging_ = true;
    onBeginDrag.invoke(*this, "onBeginDrag");
    return true;
}

bool DragArea::dragBy(Vec2 delta) {
    if (!dragging_) return false;
    onDrag.invoke(*this, "onDrag", delta);
    return true;
}

bool DragArea::endDrag() {
    if (!dragging_) return false;
    // Cleared before the listeners run, so an endDrag() from inside one returns false instead of
    // firing again.
    dragging_ = false;
    onEndDrag.invoke(*this, "onEndDrag");
    return true;
}

void DragArea::onDisable() { endDrag(); }

}  // namespace plat
