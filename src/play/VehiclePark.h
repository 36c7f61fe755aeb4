#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/ui/Image.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// One slot of the two-car loading task (on the transporter's bed). Each
// physics step a "car1" or "car2" body stays in it, `filler` rises by 0.005
// (200 steps from empty); a car that leaves costs 0.1 at once. A full bar
// finishes that car: its tag goes "Untagged", the bar empties and the slot
// destroys itself 1 s later, so each slot serves one car. The first car also
// stops (its vehicle controller, two levels above its collider, is disabled
// and its body goes kinematic), brings the second car and tells
// VehicleManagerScript; the second car completes the level.
class VehiclePark : public plat::Behaviour {
public:
    plat::Ref<plat::Image> filler;  // the parking bar
    bool complete1 = false, complete2 = false;
    plat::Ref<plat::SceneObject> SecondCar;
    bool isChangePos = false;
    float newYpos = 0;  // local height of the pivot in the slot, units
    plat::Ref<plat::Transform> pivotpoint;

    static void describe(plat::Schema<VehiclePark>& s);
    std::string typeName() const override { return "VehiclePark"; }

protected:
    void onTriggerStay(plat::Collider& other) override;
    void onTriggerExit(plat::Collider& other) override;

private:
    void finish(plat::SceneObject& body);
};

}  // namespace game
