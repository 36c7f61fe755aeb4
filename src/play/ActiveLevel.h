#pragma once
#include "platform/core/Handle.h"
#include "platform/time/Routine.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}

namespace game {

// Swaps two parts of a level behind the level controller's fade.
class ActiveLevel : public plat::Behaviour {
public:
    plat::Ref<plat::SceneObject> obj;
    plat::Ref<plat::SceneObject> hideobj;

    static constexpr float kSwapDelay = 0.5f;  // seconds after the fade starts

    void ActiveNext();

    static void describe(plat::Schema<ActiveLevel>& s);
    std::string typeName() const override { return "ActiveLevel"; }

private:
    plat::Routine<> swap();
};

}  // namespace game
