#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/data/Template.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace plat {
template <class T>
class Schema;
class Transform;
}  // namespace plat

namespace game {

// The radar rig: every frame it sits on the anchor (helpTransform) turned by
// the yaw of the anchor's parent only, so the radar view below it turns with
// the player and never tilts. The tracked target is marked by a blip where it
// was when it registered; beyond switchDistance from the anchor the blip goes
// to the "Invisible" layer and a border marker on the rim of the radar circle,
// towards the target, goes to the "Radar" layer instead (the radar camera
// draws only "Radar").
class RadarScript : public plat::Behaviour {
public:
    static void describe(plat::Schema<RadarScript>& s);

    // Set when created.
    static inline plat::ProcessStatic<plat::Keep<RadarScript>> instance;
    static inline plat::ProcessStatic<plat::Ref<plat::SceneObject>> trackedObjects;  // the current target
    static inline plat::ProcessStatic<plat::Ref<plat::Transform>> helpTransform;     // the anchor

    plat::List<plat::Ref<plat::SceneObject>> radarObjecs;    // blips: one, for the tracked target
    plat::List<plat::Ref<plat::SceneObject>> borderObjects;  // border markers, index-aligned with the blips
    plat::Template radarPrefab;                              // blip and border marker
    float switchDistance = 50.f;                             // radius of the radar circle, world units
    bool isRadarActive = false;

    // Removes the marks of the last target, then spawns a blip and a border marker on the tracked one.
    void creatRadarObjects();
    void ChangeTrackedObjects();

    std::string typeName() const override { return "RadarScript"; }

protected:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;

private:
    plat::Ref<plat::SceneObject> spawnMark(const plat::Transform& at);
};

}  // namespace game
