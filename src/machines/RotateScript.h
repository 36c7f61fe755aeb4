#pragma once
#include <string>

#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// A constant spinner: -3 degrees about its own forward axis every frame (per
// frame, not per second).
class RotateScript : public plat::Behaviour {
public:
    static void describe(plat::Schema<RotateScript>& s);
    std::string typeName() const override { return "RotateScript"; }

protected:
    void onUpdate() override;
};

}  // namespace game
