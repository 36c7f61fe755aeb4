#include "frontend/ProController.h"

#include "platform/core/Reflection.h"

namespace game {

static const bool vehicleTypeNames = plat::registerEnum<VehicleType>({
    {"Truck", VehicleType::Truck},
    {"Crane", VehicleType::Crane},
    {"ForkLifter", VehicleType::ForkLifter},
    {"Digger", VehicleType::Digger},
    {"TransPortTruck", VehicleType::TransPortTruck},
    {"RoadRoller", VehicleType::RoadRoller},
    {"ConcreteMahine", VehicleType::ConcreteMahine},
    {"Pourcrane", VehicleType::Pourcrane},
    {"Hukcrane", VehicleType::Hukcrane},
    {"RoadConcreteMachine", VehicleType::RoadConcreteMachine},
    {"sandThrower", VehicleType::sandThrower},
    {"NewTransPortTruck", VehicleType::NewTransPortTruck},
    {"towercrane", VehicleType::towercrane},
});

void ProController::describe(plat::Schema<ProController>& s) { s.staticField("PreviousNum", &PreviousNum); }
GB_COMPONENT(ProController);

}  // namespace game
