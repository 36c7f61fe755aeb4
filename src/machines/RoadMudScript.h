#pragma once
#include "platform/anim/AnimationController.h"
#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/Behaviour.h"

namespace game {

// The hero's mud power pose on road-hole levels: Shoot(true) turns on the
// arm aiming and weighs the "roadmud" animation layer in at 0.5, Shoot(false)
// undoes both. The first effect volume on the route marks the hint as used.
class RoadMudScript : public plat::Behaviour {
public:
    static inline plat::ProcessStatic<plat::Keep<RoadMudScript>> instance;

    plat::Ref<plat::AnimationController> anim;
    plat::Ref<plat::Behaviour> _ikScript;  // the hero's arm aiming
    int layerindex = 0;                    // of the layer "roadmud"

    void Shoot(bool status);

    static void describe(plat::Schema<RoadMudScript>& s);
    std::string typeName() const override { return "RoadMudScript"; }

protected:
    void onStart() override;
    void onTriggerEnter(plat::Collider& other) override;
};

}  // namespace game
