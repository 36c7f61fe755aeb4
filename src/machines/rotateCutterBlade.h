#pragma once
#include <string>

#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// Spins the stone cutter's disc about its own x axis by `speed` degrees each
// frame while enabled (per frame, not per second).
class rotateCutterBlade : public plat::Behaviour {
public:
    float speed = 10.f;

    static void describe(plat::Schema<rotateCutterBlade>& s);
    std::string typeName() const override { return "rotateCutterBlade"; }

protected:
    void onUpdate() override;
};

}  // namespace game
