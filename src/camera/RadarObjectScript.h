#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace plat {
template <class T>
class Schema;
class Transform;
}  // namespace plat

namespace game {

// On a task target: when the target becomes active it registers itself with
// the level's radar as the tracked target (the radar marks it) and hands over
// its anchor, which it keeps handing over every frame while it is current.
class RadarObjectScript : public plat::Behaviour {
public:
    static void describe(plat::Schema<RadarObjectScript>& s);

    plat::Ref<plat::Transform> helpTrans;     // the radar's anchor while this target is current
    plat::Ref<plat::SceneObject> newobj;      // kept for the scene; the radar does not read it
    plat::Ref<plat::SceneObject> targetObjs;  // the object the radar tracks

    std::string typeName() const override { return "RadarObjectScript"; }

protected:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace game
