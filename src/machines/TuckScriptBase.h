#pragma once
#include "machines/ParkingMachine.h"
#include "platform/world/Transform.h"

namespace game {

// The dump body and tail gate shared by both dump trucks. Slider 1 tilts the
// body about the world x axis within [-35, 0] degrees (a positive number
// lowers the pitch), slider 2 turns the gate about its local x axis within
// [min, max] (a positive number raises the pitch); both at 50 degrees per
// second, and only for numbers beyond +-0.4.
class TuckScriptBase : public ParkingMachine {
public:
    plat::Ref<plat::Transform> truckBackSide;  // the dump body
    plat::Ref<plat::Transform> TruckGate;      // the tail gate
    float min = 0, max = 0;                    // gate limits, signed degrees

    static void describe(plat::Schema<TuckScriptBase>& s);

protected:
    using ParkingMachine::ParkingMachine;
    void moveJoints(float dt) override;
};

}  // namespace game
