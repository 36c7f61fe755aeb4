#pragma once
#include <cstdint>
#include <memory>

#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Reflection.h"
#include "platform/render/ParticleSystem.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"
#include "play/TerrainContact.h"

namespace game {

// The digger bucket's digging tool. At its first frame it gives the terrain
// (and its collider) a private copy of the height data, so edits never reach
// the data the scene was loaded with. Every frame while its volume touches a
// body tagged "Terrain" and a ray straight down from DigPoint hits the
// terrain's layers, it lowers the square patch of the height map under
// DigPoint and fills the bucket bar; the full bar shows the sand model, loads
// it and stops the tool. A brush square that would reach outside the map is
// not applied and the frame's bar update does not happen. Raise and Flatten
// use the same square; the frame step only lowers.
class TerrainTool : public plat::Behaviour {
public:
    enum class TerrainModificationAction : std::int32_t { Raise = 0, Lower = 1, Flatten = 2 };

    // The tool's volume touches a body tagged "Terrain" (shared by every tool).
    static inline plat::ProcessStatic<bool>& isTerrain = TerrainContact::isTerrain;

    float range = 2.f;              // probe ray length from DigPoint
    int areaOfEffectSize = 8;       // brush side in samples
    float effectIncrement = 0.05f;  // normalised height per second of smoothed frame time
    float sampledHeight = 0.f;      // normalised target of Flatten
    TerrainModificationAction modificationAction = TerrainModificationAction::Lower;
    int modificationLayerMask = -1;  // layers the probe may hit
    plat::Ref<plat::Terrain> targetTerrain;
    std::shared_ptr<plat::TerrainData> targetTerrainData;  // the copy, refreshed before each edit
    int terrainHeightMapWidth = 0, terrainHeightMapHeight = 0;
    plat::Ref<plat::ParticleSystem> parti;  // digging dust
    plat::Ref<plat::Transform> DigPoint;
    plat::Ref<plat::RigidBody> _rb;     // the machine; its speed gates raising
    plat::Ref<plat::Image> filler;      // GamePlayScript.bucketFiller
    plat::Ref<plat::Text> counterText;  // percentage shown by raising
    float fillerVal = 0.01f;            // bar per edit frame
    bool complete = false;
    plat::Ref<plat::SceneObject> SandModel;  // the full-bucket sand, with its SandScriptWaterPool
    plat::Ref<plat::SceneObject> fakeSand;   // grows in the bucket while digging
    plat::Ref<plat::SceneObject> bucketObj;  // GamePlayScript.bucketObj
    plat::TerrainData::Patch heights = plat::TerrainData::Patch(16, std::vector<float>(16));

    // One digging edit under DigPoint and its bar update.
    void Lower();
    // One raising edit and its bar update, only while the machine moves faster than 0.1.
    void Raise();

    // The brushes; false (and nothing written) when the square reaches outside the map.
    bool LowerTerrain(plat::Terrain& terrain, plat::Vec3 location, float effectIncrement);
    bool RaiseTerrain(plat::Terrain& terrain, plat::Vec3 location, float effectIncrement);
    bool FlattenTerrain(plat::Terrain& terrain, plat::Vec3 location, float sampledHeight);
    // Normalised height at `location` (world units / the terrain's height; not clamped).
    float SampleHeight(plat::Terrain& terrain, plat::Vec3 location) const;

    plat::Terrain* GetCurrentTerrain() const { return targetTerrain.tryGet(); }
    std::shared_ptr<plat::TerrainData> GetCurrentTerrainData() const;
    plat::Vec3 GetTerrainSize() const;
    int GetCurrentTerrainWidth() const;
    int GetCurrentTerrainHeight() const;
    static plat::Terrain* GetTerrainAtObject(plat::SceneObject& object) { return object.get<plat::Terrain>(); }

    // The first sample column and row of the brush square under `location`.
    struct Placement {
        int xBase, yBase;
    };
    Placement placeBrush(const plat::Terrain& terrain, plat::Vec3 location) const;

    bool isOn() const { return enabled(); }
    void setOn(bool on) { setEnabled(on); }

    static void describe(plat::Schema<TerrainTool>& s);
    std::string typeName() const override { return "TerrainTool"; }

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerStay(plat::Collider& other) override;
    void onTriggerExit(plat::Collider& other) override;

private:
    void refresh();
    template <class Change>
    bool brush(plat::Terrain& terrain, plat::Vec3 location, Change change);
    void sandFull();
};

}  // namespace game
