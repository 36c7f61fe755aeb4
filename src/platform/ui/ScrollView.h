#pragma once
#include "platform/core/Handle.h"
#include "platform/math/Vec2.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"
#include "platform/world/Behaviour.h"

namespace plat {

// A horizontally scrolling viewport (its own rect) over `content`, a wider
// rect laid out from the viewport's left edge (content anchors and pivot at
// x 0). horizontalPosition 0 shows the content's left end, 1 its right end;
// writes clamp to [0, 1] and move the content's anchoredPosition.x. A drag
// scrolls with the pointer.
class ScrollView : public Behaviour {
public:
    Ref<RectTransform> content;
    UiEvent<float> onValueChanged;

    float horizontalPosition() const noexcept { return position_; }
    void setHorizontalPosition(float v);
    // Content width beyond the viewport, reference pixels (0 when it fits).
    float overflow() const;
    // Scrolls by a pointer move (screen pixels).
    void dragBy(Vec2 screenDelta);

    std::string typeName() const override { return "ScrollView"; }

private:
    float position_ = 0;
};

}  // namespace plat
