#include "frontend/VehicleSelectionScript.h"

#include "platform/core/Reflection.h"

namespace game {

void VehicleSelectionScript::describe(plat::Schema<VehicleSelectionScript>& s) {
    s.staticField("isProVehicle", &isProVehicle);
}
GB_COMPONENT(VehicleSelectionScript);

}  // namespace game
