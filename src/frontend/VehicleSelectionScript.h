#pragma once
#include "platform/core/ProcessStatic.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

class VehicleSelectionScript : public plat::Behaviour {
public:
    static void describe(plat::Schema<VehicleSelectionScript>& s);

    // Play the pro version of the vehicle.
    static inline plat::ProcessStatic<bool> isProVehicle{false};

    std::string typeName() const override { return "VehicleSelectionScript"; }
};

}  // namespace game
