#pragma once

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// Vehicle index of a level: indexes the garage, "Vehicle<n>Status" and the level's vehicle slots.
// Scene files write the names.
enum class VehicleType {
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
    // Keeps the vehicle of the previously confirmed level in the garage.
    towercrane = 12,
};

// One level of a mode's table in ProController.
struct LevelType {
    VehicleType vehicleTypes = VehicleType::Truck;

    static void describe(plat::Schema<LevelType>& s);
};

}  // namespace game
