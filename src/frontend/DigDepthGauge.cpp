/*
 * Measures how far the yard's ground has dropped below the terrain data held at creation and shows
 * the deepest drop in metres, measuring again only when the data changes.
 */
#include "frontend/DigDepthGauge.h"

#include <algorithm>
#include <cstdio>

#include "platform/reflect/Reflection.h"
#include "platform/ui/Text.h"

namespace game {
using namespace plat;

void DigDepthGauge::onCreate() {
    if (Yard) authored_ = Yard->data;
}

float DigDepthGauge::deepestDrop(const TerrainData& authored, const TerrainData& now) {
    // Samples of different grids do not correspond, so no drop is reported.
    if (authored.resolution() != now.resolution()) return 0.f;
    const auto n = static_cast<std::size_t>(now.resolution()) * static_cast<std::size_t>(now.resolution());
    const float* a = authored.samples();
    const float* b = now.samples();
    float drop = 0.f;
    // Starting from 0 means raised ground never counts. Samples of 0.50 and 0.45 with a height of
    // 100 give 5.
    for (std::size_t i = 0; i < n; ++i) drop = std::max(drop, a[i] - b[i]);
    return drop * now.size().y;
}

void DigDepthGauge::onUpdate() {
    const Terrain* yard = Yard.tryGet();
    if (!yard || !yard->data || !authored_) return;
    const TerrainData& now = *yard->data;
    // The object is compared as well, since another one could carry the same version.
    if (&now == measured_ && now.version() == measuredVersion_) return;
    measured_ = &now;
    measuredVersion_ = now.version();
    dugDepth = deepestDrop(*authored_, now);
    if (DugText) {
        char label[32];
        std::snprintf(label, sizeof label, "Dug %.1f m", static_cast<double>(dugDepth));
        DugText->text = label;
    }
}

void DigDepthGauge::describe(Schema<DigDepthGauge>& s) {
    s.field("Yard", &DigDepthGauge::Yard);
    s.field("DugText", &DigDepthGauge::DugText);
    s.field("dugDepth", &DigDepthGauge::dugDepth);
}
GB_COMPONENT(DigDepthGauge);

}  // namespace game
