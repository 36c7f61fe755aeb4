/*
 * Loads the bucket by call instead of from a heap: enabling the object or calling SandPickup shows
 * a full bucket, and SandScriptBase then dumps it. The beforeDump hook clears the loose sand and,
 * on the first dump, gives control back to the terrain tool.
 */
#include "machines/SandScriptWaterPool.h"

#include "machines/SliderHandler.h"
#include "play/TerrainContact.h"

namespace game {

namespace {
// The renderer stays on after the first dump, so the base's loaded-bucket test still passes for
// the second.
const SandScriptBase::Row kRow{false, true};
}  // namespace

SandScriptWaterPool::SandScriptWaterPool() : SandScriptBase(kRow) {}

void SandScriptWaterPool::onEnable() {
    takeFiller();
    SandPickup();
}

void SandScriptWaterPool::SandPickup() {
    sandpick = false;
    Arrow1->setActive(false);
    Arrow2->setActive(true);
    rendere->setEnabled(true);
    sandrendrer->transform().setLocalScale({1, 1, 1});
    sandrendrer->setActive(true);
    *SliderHandler::number(9) = 1.f;
}

void SandScriptWaterPool::beforeDump(bool first) {
    if (first) {
        terrainTool->setEnabled(true);
        // Clears the old contact so that nothing reading the flag still sees the bucket in the
        // terrain.
        TerrainContact::isTerrain = false;
    }
    fakesand->setActive(false);
}

void SandScriptWaterPool::hideThis() {
    object().setActive(false);
    rendere->setEnabled(false);
}

void SandScriptWaterPool::describe(plat::Schema<SandScriptWaterPool>& s) {
    s.inherit<SandScriptBase>();
    s.field("fakesand", &SandScriptWaterPool::fakesand);
    s.field("terrainTool", &SandScriptWaterPool::terrainTool);
    s.op("SandPickup", &SandScriptWaterPool::SandPickup);
    s.op("hideThis", &SandScriptWaterPool::hideThis);
}

GB_COMPONENT(SandScriptWaterPool);

}  // namespace game
