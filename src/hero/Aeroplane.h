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

// A switch that shows a level's data object when a scene event asks.
class Aeroplane : public plat::Behaviour {
public:
    plat::Ref<plat::SceneObject> levelData;

    void ActiveLevelData() { levelData->setActive(true); }

    static void describe(plat::Schema<Aeroplane>& s);
    std::string typeName() const override { return "Aeroplane"; }
};

}  // namespace game
