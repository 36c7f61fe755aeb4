#pragma once
#include "platform/core/Handle.h"
#include "platform/reflect/Reflection.h"
#include "platform/time/Routine.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"

namespace game {

// The barrow's loading spot: the hero pushing it in is held on the spot while
// the loading crane fills the barrow (6.3 s in all), then the unloading spot
// FinalPoint comes up and this one goes.
class TrollyPoint : public plat::Behaviour {
public:
    plat::Ref<plat::Behaviour> CraneAnimator;  // enabled to play the loading
    plat::Ref<plat::SceneObject> SandObj;      // the sand shown in the barrow once loaded
    float ti = 0;                              // not used
    plat::Ref<plat::SceneObject> FinalPoint;

    static void describe(plat::Schema<TrollyPoint>& s);
    std::string typeName() const override { return "TrollyPoint"; }

protected:
    void onTriggerEnter(plat::Collider& other) override;

private:
    plat::Routine<> load(plat::Ref<plat::Transform> player);
};

}  // namespace game
