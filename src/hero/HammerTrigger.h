#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/data/Template.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace plat {
template <class T>
class Schema;
class Collider;
}  // namespace plat

namespace game {

// The hammer head's trigger volume. A temple piece (tag "drop") it enters
// while the swing is in its hitting part (HammerAnim.IsHit) is knocked off:
// it falls, costs its temple a hit point, shows a hit effect for 1 s, leaves
// the temple scaled to the temple's size, shakes the camera and goes 1 s later.
class HammerTrigger : public plat::Behaviour {
public:
    plat::Template DestroyParti;
    plat::Ref<plat::SceneObject> ParticelEffect;  // the last hit effect
    float size = 1;

    static void describe(plat::Schema<HammerTrigger>& s);
    std::string typeName() const override { return "HammerTrigger"; }

protected:
    void onTriggerEnter(plat::Collider& other) override;
};

}  // namespace game
