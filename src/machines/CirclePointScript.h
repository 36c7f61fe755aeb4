#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// The ground marker under a carried load: each frame a ray goes 15 units
// straight down from `startpointTrans` against the `_layer` mask and the
// marker (GamePlayScript.CirclePointer) moves to the hit point; without a
// hit it stays where it was.
class CirclePointScript : public plat::Behaviour {
public:
    plat::Ref<plat::SceneObject> circleObj;      // taken at the first frame
    plat::Ref<plat::Transform> startpointTrans;  // origin of the ground probe
    int _layer = -1;                             // layer bits of the ground (-1: every layer)
    float circlesize = 0;                        // marker size before the 0.8 margin

    static void describe(plat::Schema<CirclePointScript>& s);
    std::string typeName() const override { return "CirclePointScript"; }

protected:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace game
