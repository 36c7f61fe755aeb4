#pragma once
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/world/Behaviour.h"

namespace plat {

class MinimapMarker;
class Transform;

// A top-down map view: in the late phase its object (the map camera) sits
// `height` above the followed transform looking straight down, turned with
// the target's yaw while rotateWithTarget. markers() are the live markers
// within `range` of the followed point (all of them without a target); the
// window draws them.
class Minimap : public Behaviour {
public:
    Ref<Transform> target;
    float height = 60.f;  // metres above the target
    float range = 150.f;  // metres shown from the centre
    bool rotateWithTarget = true;

    void follow(Transform* t) { target = Ref<Transform>(t); }
    void Clear() { target.reset(); }
    void clear() { Clear(); }
    std::vector<MinimapMarker*> markers() const;

    std::string typeName() const override { return "Minimap"; }

protected:
    void onLateUpdate() override;
};

}  // namespace plat
