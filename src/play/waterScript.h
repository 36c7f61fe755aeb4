#pragma once
#include <string>

#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// Water that fails the level: the first "Player" body to enter sets
// GamePlayScript.InWater, switches the water's box collider off and ends the
// level; while InWater stays set (until the next level) it does nothing.
class waterScript : public plat::Behaviour {
public:
    static void describe(plat::Schema<waterScript>& s);
    std::string typeName() const override { return "waterScript"; }

protected:
    void onTriggerEnter(plat::Collider& other) override;
};

}  // namespace game
