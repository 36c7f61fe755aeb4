#pragma once
#include <string>

#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// Turns its object about the world y axis at a steady rate, so a showcased
// model (garage vehicle, menu vehicle) shows every side. Stands still while
// the game is paused (simulation time).
class GarageTurntable : public plat::Behaviour {
public:
    float degreesPerSecond = 20.f;

    static void describe(plat::Schema<GarageTurntable>& s);
    std::string typeName() const override { return "GarageTurntable"; }

protected:
    void onUpdate() override;
};

}  // namespace game
