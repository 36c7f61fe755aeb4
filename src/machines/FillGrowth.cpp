/*
 * Scales this object each frame by reached, the fill last accepted from the bar; without a bar the
 * scale stays as it is.
 */
#include "machines/FillGrowth.h"

#include <algorithm>

#include "platform/reflect/Reflection.h"
#include "platform/world/Transform.h"

namespace game {

void FillGrowth::onUpdate() {
    const plat::Image* bar = filler.tryGet();
    if (!bar) return;
    const float t = std::clamp(bar->fillAmount(), 0.f, 1.f);
    if (While.empty()) {
        // With no conditions the scale follows the bar down as well as up.
        reached = t;
    } else if (std::any_of(While.begin(), While.end(), [](const auto& o) { return o && o->activeInHierarchy(); })) {
        // The maximum keeps the growth: after 0.6, a bar emptied to 0 leaves 0.6.
        reached = std::max(reached, t);
    }
    transform().setLocalScale(Empty + (Full - Empty) * reached);
}

void FillGrowth::describe(plat::Schema<FillGrowth>& s) {
    s.field("filler", &FillGrowth::filler);
    s.field("Empty", &FillGrowth::Empty);
    s.field("Full", &FillGrowth::Full);
    s.field("While", &FillGrowth::While);
    s.field("reached", &FillGrowth::reached);
}
GB_COMPONENT(FillGrowth);

}  // namespace game
