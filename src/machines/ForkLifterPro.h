#pragma once
#include "machines/ParkingMachine.h"
#include "platform/world/Transform.h"

namespace game {

// The forklift: slider 7 (beyond +-0.4) raises or lowers the fork carriage
// along its local y axis at smoothVal units per second within [min, max].
// Parking only fixes it on the spot; its level completes through the crates.
class ForkLifterPro : public ParkingMachine {
public:
    plat::Ref<plat::Transform> FrontLifter;  // the fork carriage
    float smoothVal = 0;                     // units per second
    float min = 0, max = 0;                  // local height limits

    ForkLifterPro() : ParkingMachine(ParkingRows::ForkLifterPro) {}

    static void describe(plat::Schema<ForkLifterPro>& s);
    std::string typeName() const override { return "ForkLifterPro"; }

protected:
    void moveJoints(float dt) override;
    void parkAtFull(plat::Collider& park) override;
    void onTriggerEnter(plat::Collider& other) override;
};

}  // namespace game
