#include "machines/FillGrowth.h"

#include <algorithm>

#include "platform/reflect/Reflection.h"
#include "platform/world/Transform.h"

namespace game {

void FillGrowth::onUpdate() {
    const plat::Image* bar = filler.tryGet();
    if (!bar) return;
    const float t = std::clamp(bar->fillAmount(), 0.f, 1.f);
    transform().setLocalScale(Empty + (Full - Empty) * t);
}

void FillGrowth::describe(plat::Schema<FillGrowth>& s) {
    s.field("filler", &FillGrowth::filler);
    s.field("Empty", &FillGrowth::Empty);
    s.field("Full", &FillGrowth::Full);
}
GB_COMPONENT(FillGrowth);

}  // namespace game
