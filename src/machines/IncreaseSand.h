#pragma once
#include "platform/core/Handle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/reflect/Reflection.h"
#include "platform/time/Routine.h"
#include "platform/world/Behaviour.h"
#include "platform/world/Transform.h"

namespace game {

// A road hole filled by a "Dest" stream: it counts at once on the hole
// counter, its volume goes, and a routine raises the fill (first child) to
// 0.052 by the frame time every 0.01 s.
class IncreaseSand : public plat::Behaviour {
public:
    plat::Ref<plat::Transform> child;
    plat::Ref<plat::BoxCollider> col;
    float childPositionVal = 0.052f;  // the fill's final local height

    static void describe(plat::Schema<IncreaseSand>& s);
    std::string typeName() const override { return "IncreaseSand"; }

protected:
    void onStart() override;
    void onTriggerEnter(plat::Collider& other) override;

private:
    plat::Routine<> rise();
};

}  // namespace game
