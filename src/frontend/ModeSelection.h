#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// Scene data for the classic list's backdrop: a camera object and its points. No behaviour.
class ModeSelection : public plat::Behaviour {
public:
    static void describe(plat::Schema<ModeSelection>& s);

    plat::Ref<plat::SceneObject> Cam;
    plat::List<plat::Ref<plat::SceneObject>> Points;

    std::string typeName() const override { return "ModeSelection"; }
};

}  // namespace game
