#pragma once

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// Garage statistics of one vehicle, in points out of 100 (a bar shows points / 100).
struct VehicleSpecification {
    float Acceleration = 0;
    float Handling = 0;
    float Power = 0;

    static void describe(plat::Schema<VehicleSpecification>& s);
};

}  // namespace game
