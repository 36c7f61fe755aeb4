#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// A bomb spot of the bomb level: planting shows the bomb model and hides the marker.
class BombScript : public plat::Behaviour {
public:
    plat::Ref<plat::SceneObject> Bomb, Point;

    void ActiveBomb();

    static void describe(plat::Schema<BombScript>& s);
    std::string typeName() const override { return "BombScript"; }
};

}  // namespace game
