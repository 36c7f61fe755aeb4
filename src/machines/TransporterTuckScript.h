#pragma once
#include "machines/ParkingMachine.h"

namespace game {

// The car transporter: its parking bar is the task bar (Stonefiller). A full
// bar completes the level once; the component stays on and the bar is kept.
class TransporterTuckScript : public ParkingMachine {
public:
    TransporterTuckScript() : ParkingMachine(ParkingRows::TransporterTuckScript) {}

    static void describe(plat::Schema<TransporterTuckScript>& s);
    std::string typeName() const override { return "TransporterTuckScript"; }

protected:
    void parkAtFull(plat::Collider& park) override;
};

}  // namespace game
