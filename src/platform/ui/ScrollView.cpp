/*
 * Maps a 0 to 1 position onto the content's horizontal offset, with drags going through the same
 * setter as direct writes.
 */
#include "platform/ui/ScrollView.h"

#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/world/SceneObject.h"

namespace plat {

float ScrollView::overflow() const {
    auto* c = content.tryGet();
    auto* view = get<RectTransform>();
    if (!c || !view) return 0;
    float extra = c->size().x - view->size().x;
    return extra > 0 ? extra : 0;
}

void ScrollView::setHorizontalPosition(float v) {
    if (std::isnan(v)) v = 0;
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    // Done before the equality test, so setting the same position again still realigns content
    // whose overflow has changed.
    if (auto* c = content.tryGet()) c->anchoredPosition.x = -v * overflow();
    if (v == position_) return;
    // Stored before the event, so listeners already read the new position.
    position_ = v;
    onValueChanged.invoke(*this, "onValueChanged", v);
}

void ScrollView::dragBy(Vec2 screenDelta) {
    float extra = overflow();
    if (extra <= 0) return;
    auto* canvas = object().getInParent<Canvas>();
    float k = canvas ? canvas->scaleFactor() : 1.f;
    // Content follows the finger: dragging left reveals the right side.
    setHorizontalPosition(position_ - screenDelta.x / k / extra);
}

}  // namespace plat
