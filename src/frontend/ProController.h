#pragma once
#include "platform/core/ProcessStatic.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// Vehicle index of a level: indexes the garage, "Vehicle<n>Status" and the level's vehicle slots.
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
    towercrane = 12,
};

class ProController : public plat::Behaviour {
public:
    static void describe(plat::Schema<ProController>& s);

    // Vehicle index of the confirmed level.
    static inline plat::ProcessStatic<int> PreviousNum{0};

    std::string typeName() const override { return "ProController"; }
};

}  // namespace game
