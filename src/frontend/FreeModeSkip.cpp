#include "frontend/FreeModeSkip.h"

#include <algorithm>

#include "machines/SandScriptWaterPool.h"
#include "machines/SliderHandler.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/Reflection.h"
#include "play/TerrainContact.h"

namespace game {
using namespace plat;

void FreeModeSkip::onTriggerEnter(Collider& other) {
    auto* sand = other.object().get<SandScriptWaterPool>();
    // The sand model is on only while the bucket is full.
    if (!sand || !other.object().activeInHierarchy()) return;
    if (sand->sandParticles) sand->sandParticles->play();
    if (sand->fakesand) sand->fakesand->setActive(false);
    if (sand->Arrow2) sand->Arrow2->setActive(false);  // the pointer to the skip
    *SliderHandler::number(9) = -1.f;                  // the bucket tips out
    // The tool left its contact set when it stopped; it digs again from a fresh touch.
    TerrainContact::isTerrain = false;
    if (sand->terrainTool) sand->terrainTool->setEnabled(true);
    sand->hideThis();
    ++loads;
    if (Heap) {
        Vec3 s = Heap->localScale();
        Heap->setLocalScale({s.x, std::min(HeapMax, s.y + HeapStep), s.z});
    }
}

void FreeModeSkip::describe(Schema<FreeModeSkip>& s) {
    s.field("Heap", &FreeModeSkip::Heap);
    s.field("HeapStep", &FreeModeSkip::HeapStep);
    s.field("HeapMax", &FreeModeSkip::HeapMax);
    s.field("loads", &FreeModeSkip::loads);
}
GB_COMPONENT(FreeModeSkip);

}  // namespace game
