#pragma once
#include "platform/core/Handle.h"
#include "platform/reflect/Reflection.h"
#include "platform/time/Routine.h"
#include "platform/world/Behaviour.h"
#include "platform/world/Transform.h"

namespace game {

// A road heap flattened once the roller's drum touches it: it counts at once
// on the road roller's counter, its volume goes, and a routine sinks the heap
// (first child) to -0.21 while the road surface (second child) rises to -0.06,
// by the frame time every 0.01 s.
class DescreaseSand : public plat::Behaviour {
public:
    plat::Ref<plat::Transform> child1, child2;
    float childPositionVal = 0;  // the heap's final local height, -0.21 from the first frame

    static void describe(plat::Schema<DescreaseSand>& s);
    std::string typeName() const override { return "DescreaseSand"; }

protected:
    void onStart() override;
    void onTriggerEnter(plat::Collider& other) override;

private:
    plat::Routine<> sink();
};

}  // namespace game
