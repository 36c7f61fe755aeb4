#pragma once
#include <string>

#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// Rocks a floating prop: its height bobs by moveDis round its rest height and
// it rolls 3 degrees, both on a sine of the time since the game started.
class Boat : public plat::Behaviour {
public:
    float orgY = 0;       // rest height, taken at the first frame
    float waveSpeed = 1;  // radians per second
    float moveDis = 0.2f;

    static void describe(plat::Schema<Boat>& s);
    std::string typeName() const override { return "Boat"; }

protected:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace game
