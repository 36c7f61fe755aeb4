/*
 * Loads the bucket from a ground heap and leaves dumping to SandScriptBase. The sandpick flag
 * alternates the two: a scoop clears it and the first dump sets it again, so the heap can be
 * scooped once per load.
 */
#include "machines/SandScript.h"

#include "machines/RoadMakerLevel.h"
#include "machines/SliderHandler.h"
#include "platform/physics/Collider.h"
#include "platform/world/ScaleTween.h"
#include "play/ObjectivePanelScript.h"
#include "play/Tags.h"

namespace game {

namespace {
// The renderer goes off after the first dump, so the second dump has to wait for another scoop to
// enable it.
const SandScriptBase::Row kRow{true, false};
}  // namespace

SandScript::SandScript() : SandScriptBase(kRow) {}

void SandScript::onStart() { takeFiller(); }

void SandScript::scoop(plat::Collider& other) {
    if (!other.object().compareTag(Tags::sand) || !sandpick) return;
    sandpick = false;
    Arrow1->setActive(false);
    Arrow2->setActive(true);
    sandParticles->play();
    rendere->setEnabled(true);
    plat::tweenScale(sandrendrer->transform(), {1, 1, 1}, 3.f);
    plat::Transform& heap = GroundMeshObject->transform();
    // Only the height is relative: a heap 1.5 high shrinks to 1.
    plat::tweenScale(heap, {2.6f, heap.localScale().y - 0.5f, 1.2f}, 2.f);
    *SliderHandler::number(9) = 1.f;  // the digger curls its bucket
}

void SandScript::activeNextLevel() {
    ObjectivePanelScript::instance->objectiveDial->setActive(true);
    RoadMakerLevel& level = **RoadMakerLevel::instance;
    level.RoadLevel->setActive(true);
    level.TruckLevel->setActive(false);
}

void SandScript::describe(plat::Schema<SandScript>& s) {
    s.inherit<SandScriptBase>();
    s.field("GroundMeshObject", &SandScript::GroundMeshObject);
    s.op("activeNextLevel", &SandScript::activeNextLevel);
}

GB_COMPONENT(SandScript);

}  // namespace game
