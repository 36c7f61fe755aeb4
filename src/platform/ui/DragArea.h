#pragma once
#include "platform/math/Vec2.h"
#include "platform/ui/UiEvent.h"
#include "platform/world/Behaviour.h"

namespace plat {

// A region that reports pointer drags (a camera pad). A drag begins once the
// pointer has moved UiDriver::kDragThreshold pixels from where it pressed.
// onDrag gets each move's delta in screen pixels (y down).
class DragArea : public Behaviour {
public:
    UiEvent<> onBeginDrag;
    UiEvent<Vec2> onDrag;
    UiEvent<> onEndDrag;

    bool isDragging() const noexcept { return dragging_; }

    // False (nothing) when inactive/disabled, or already in that state.
    bool beginDrag();
    bool dragBy(Vec2 delta);
    bool endDrag();

    std::string typeName() const override { return "DragArea"; }

protected:
    void onDisable() override;

private:
    bool dragging_ = false;
};

}  // namespace plat
