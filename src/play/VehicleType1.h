#pragma once

namespace game {

// The vehicle a level slot holds: VehicleType without the tower crane.
enum class VehicleType1 {
    Truck = 0,
    Crane = 1,
    ForkLifter = 2,
    Digger = 3,
    TransPortTruck = 4,
    RoadRoller = 5,
    ConcreteMahine = 6,
    Pourcrane = 7,
    Hukcrane = 8,
    RoadConcreteMachine = 9,
    sandThrower = 10,
    NewTransPortTruck = 11,
};

}  // namespace game
