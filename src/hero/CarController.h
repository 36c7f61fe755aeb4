#pragma once
#include <string>

#include "hero/Dot_Truck.h"
#include "platform/core/Handle.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// Drives a car straight from the axes: "Horizontal" steers the steering
// pairs, "Vertical" gives motor torque to the driven pairs, "Jump" brakes
// every wheel; each wheel's mesh follows its wheel collider.
class CarController : public plat::Behaviour {
public:
    plat::List<Dot_Truck> truck_Infos;
    float maxMotorTorque = 400;
    float maxSteeringAngle = 30;

    static void describe(plat::Schema<CarController>& s);
    std::string typeName() const override { return "CarController"; }

protected:
    void onUpdate() override;
};

}  // namespace game
