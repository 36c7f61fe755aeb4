/*
 * Turns contact and a downward probe into height map edits. The trigger handlers keep the shared
 * isTerrain flag, onUpdate combines it with the ray, and Lower then runs refresh, LowerTerrain and
 * the bar update in that order. The three brushes differ only in the function they hand to brush,
 * which places the square, checks it, and reads, changes and writes the samples. onStart has to
 * run before any edit, because it swaps in the copied height data and fetches the bar and bucket
 * from GamePlayScript.
 */
#include "terrain/TerrainTool.h"

#include <cstdio>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/time/Time.h"
#include "play/Forward.h"
#include "play/GamePlayScript.h"
#include "play/Tags.h"

namespace game {

using plat::Terrain;
using plat::TerrainData;
using plat::Vec3;

namespace {
constexpr float kRaiseMinSpeed = 0.1f;  // units per second

// The first component on `o` registered as `type`, reached by name (the sand
// model's component belongs to the machines, beside this folder).
plat::Object* componentNamed(plat::SceneObject& o, std::string_view type) {
    // Destroyed components can still be in the list, so they are passed over. The result is a
    // borrowed pointer, null when nothing matches; the scene object keeps ownership.
    for (auto& c : o.components()) {
        if (c->destroyed()) continue;
        const plat::TypeInfo* t = plat::Reflection::typeOf(*c);
        if (t && t->name == type) return c.get();
    }
    return nullptr;
}
}  // namespace

void TerrainTool::onStart() {
    // The bucket and bar come from the running level here, replacing whatever the scene data put
    // in these two fields.
    GamePlayScript& gp = **GamePlayScript::instance;
    bucketObj = gp.bucketObj;
    filler = gp.bucketFiller;
    // Edits go to a copy: the data the scene was loaded with stays as authored.
    auto copy = targetTerrain->data->clone();
    targetTerrain->data = copy;
    // Terrain and collider must share one copy. A collider left on the old data would keep the
    // undug shape for the probe ray and for contacts.
    if (auto* col = targetTerrain->object().get<plat::TerrainCollider>()) col->setData(copy);
    complete = false;
}

void TerrainTool::onTriggerStay(plat::Collider& other) {
    if (!other.object().compareTag(Tags::Terrain)) return;
    // Set again on every stay call, so if the tool leaves one of two touching Terrain bodies, the
    // exit clears the flag and the other body's next stay restores it.
    isTerrain = true;
    parti->play();
}

void TerrainTool::onTriggerExit(plat::Collider& other) {
    if (!other.object().compareTag(Tags::Terrain)) return;
    isTerrain = false;
    parti->stop();
}

void TerrainTool::onUpdate() {
    // This class only ever clears complete, in onStart; a true value comes from outside and halts
    // digging without disabling the component.
    if (complete) return;
    plat::RaycastHit hit;
    bool hits = plat::Physics::raycast(DigPoint->position(), Vec3{0, -1, 0} * range, &hit, range,
                                       static_cast<plat::LayerMask>(modificationLayerMask));
    if (hits && *isTerrain) Lower();
}

void TerrainTool::refresh() {
    // Read again before each edit so the cached pointer and sizes follow the terrain if its data
    // is replaced. The map is square, so one resolution serves both sides.
    targetTerrainData = targetTerrain->data;
    terrainHeightMapWidth = terrainHeightMapHeight = targetTerrainData->resolution();
}

void TerrainTool::Lower() {
    refresh();
    if (!LowerTerrain(*targetTerrain, DigPoint->position(), effectIncrement)) return;
    filler->setFillAmount(filler->fillAmount() + fillerVal);
    bucketObj->setActive(true);
    fakeSand->setActive(true);
    float f = filler->fillAmount();
    fakeSand->transform().setLocalScale({f, f, f});
    // The compare is exact: the bar counts as full only at 1 itself. With the default fillerVal of
    // 0.01 an empty bar takes about a hundred edits, and fakeSand has grown to full scale by then.
    if (filler->fillAmount() == 1.f) sandFull();
}

// The sand model is activated before SandPickup is called on it. If that call fails, the throw
// comes before the reset, leaving the bar full and the tool enabled. On success the bar is emptied
// for the next load and the tool stays off until something enables it again.
void TerrainTool::sandFull() {
    SandModel->setActive(true);
    if (!callOn(componentNamed(*SandModel, "SandScriptWaterPool"), "SandPickup"))
        throw plat::Fault("TerrainTool: the sand model has no SandScriptWaterPool");
    filler->setFillAmount(0);
    setEnabled(false);
    parti->stop();
    fakeSand->setActive(false);
}

void TerrainTool::Raise() {
    if (!(_rb->speed() > kRaiseMinSpeed)) return;
    refresh();
    if (!RaiseTerrain(*targetTerrain, DigPoint->position(), effectIncrement)) return;
    filler->setFillAmount(filler->fillAmount() + fillerVal);
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.1f", static_cast<double>(filler->fillAmount() * 100.f));
    counterText->text = percent;
    // Unlike Lower, a full bar here ends the game and is not emptied.
    if (filler->fillAmount() == 1.f) GamePlayScript::instance->ShowGameComplete();
}

// Example on one axis: terrain at x = 10, size 100, resolution 513 and location 35 give 25 / 100 *
// 513 = 128.25, cut to 128. With a brush of 8 the base is 124, so the square covers samples 124 to
// 131. The result may be negative near an edge; brush rejects it.
TerrainTool::Placement TerrainTool::placeBrush(const Terrain& terrain, Vec3 location) const {
    const TerrainData& d = *terrain.data;
    Vec3 p = terrain.position(), size = d.size();
    auto res = static_cast<float>(d.resolution());
    // The resolution itself is the scale (not resolution - 1), as the height map is addressed.
    float sx = (location.x - p.x) / size.x * res;
    float sz = (location.z - p.z) / size.z * res;
    int half = areaOfEffectSize / 2;
    return {static_cast<int>(sx) - half, static_cast<int>(sz) - half};
}

template <class Change>
bool TerrainTool::brush(Terrain& terrain, Vec3 location, Change change) {
    TerrainData& d = *terrain.data;
    Placement at = placeBrush(terrain, location);
    const int n = areaOfEffectSize;
    if (!d.contains(at.xBase, at.yBase, n, n)) return false;
    // heights is a member, so its storage is reused between edits. The loop and the write cover
    // the whole buffer, which relies on readHeights leaving it n by n.
    d.readHeights(at.xBase, at.yBase, n, n, heights);
    for (auto& row : heights)
        for (float& h : row) h = change(h);
    d.setHeights(at.xBase, at.yBase, heights);
    return true;
}

bool TerrainTool::LowerTerrain(Terrain& terrain, Vec3 location, float increment) {
    // Scaled by frame time so the digging speed does not depend on the frame rate: 0.02 s * 0.05
    // lowers each sample by 0.001. The square has no soft edge.
    float step = plat::Time::smoothDelta() * increment;
    return brush(terrain, location, [step](float h) { return h - step; });
}

bool TerrainTool::RaiseTerrain(Terrain& terrain, Vec3 location, float increment) {
    float step = plat::Time::smoothDelta() * increment;
    return brush(terrain, location, [step](float h) { return h + step; });
}

bool TerrainTool::FlattenTerrain(Terrain& terrain, Vec3 location, float target) {
    // Every sample ends at target in a single call, with no frame-time scaling.
    return brush(terrain, location, [target](float h) { return h != target ? target : h; });
}

float TerrainTool::SampleHeight(Terrain& terrain, Vec3 location) const {
    const TerrainData& d = *terrain.data;
    Vec3 p = terrain.position(), size = d.size();
    auto res = static_cast<float>(d.resolution());
    // Same scale as placeBrush but without the half-brush shift, so this is the sample the brush
    // is laid around.
    int x = static_cast<int>((location.x - p.x) / size.x * res);
    int z = static_cast<int>((location.z - p.z) / size.z * res);
    return d.heightAt(x, z) / size.y;
}

std::shared_ptr<TerrainData> TerrainTool::GetCurrentTerrainData() const {
    Terrain* t = GetCurrentTerrain();
    // Without a terrain this is null, which the size getters below turn into a zero vector or 0.
    return t ? t->data : nullptr;
}

Vec3 TerrainTool::GetTerrainSize() const {
    auto d = GetCurrentTerrainData();
    return d ? d->size() : Vec3{};
}

int TerrainTool::GetCurrentTerrainWidth() const {
    auto d = GetCurrentTerrainData();
    return d ? d->resolution() : 0;
}

int TerrainTool::GetCurrentTerrainHeight() const { return GetCurrentTerrainWidth(); }

void TerrainTool::describe(plat::Schema<TerrainTool>& s) {
    using T = TerrainTool;
    s.staticField("isTerrain", &T::isTerrain);
    s.field("range", &T::range);
    s.field("areaOfEffectSize", &T::areaOfEffectSize);
    s.field("effectIncrement", &T::effectIncrement);
    s.field("sampledHeight", &T::sampledHeight);
    s.field("modificationAction", &T::modificationAction);
    s.field("modificationLayerMask", &T::modificationLayerMask);
    s.field("targetTerrain", &T::targetTerrain);
    s.field("terrainHeightMapWidth", &T::terrainHeightMapWidth);
    s.field("terrainHeightMapHeight", &T::terrainHeightMapHeight);
    s.field("parti", &T::parti);
    s.field("DigPoint", &T::DigPoint);
    s.field("_rb", &T::_rb);
    s.field("filler", &T::filler);
    s.field("counterText", &T::counterText);
    s.field("fillerVal", &T::fillerVal);
    s.field("complete", &T::complete);
    s.field("SandModel", &T::SandModel);
    s.field("fakeSand", &T::fakeSand);
    s.field("bucketObj", &T::bucketObj);
    s.property("enabled", &T::isOn, &T::setOn);
    s.op("Lower", &T::Lower);
    s.op("Raise", &T::Raise);
}

// The bool exists only so that registration runs during static initialisation.
static const bool actionNames = plat::registerEnum<TerrainTool::TerrainModificationAction>({
    {"Raise", TerrainTool::TerrainModificationAction::Raise},
    {"Lower", TerrainTool::TerrainModificationAction::Lower},
    {"Flatten", TerrainTool::TerrainModificationAction::Flatten},
});

GB_COMPONENT(TerrainTool);

}  // namespace game
