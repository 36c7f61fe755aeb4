#pragma once
#include "platform/core/Handle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/Behaviour.h"
#include "platform/world/Transform.h"

namespace game {

// A road heap flattened while the roller's drum stays on it: every physics
// step the heap (first child) sinks and the road surface (second child) rises
// by the step time; once the surface reaches -0.06 the heap counts on the
// road roller's counter and its volume goes. A heap already down to -0.17
// reacts no more, counted or not.
class DecreaseSand : public plat::Behaviour {
public:
    plat::Ref<plat::Transform> child1, child2;  // the heap, the flat surface
    plat::Ref<plat::BoxCollider> col;

    static void describe(plat::Schema<DecreaseSand>& s);
    std::string typeName() const override { return "DecreaseSand"; }

protected:
    void onStart() override;
    void onTriggerStay(plat::Collider& other) override;
};

}  // namespace game
