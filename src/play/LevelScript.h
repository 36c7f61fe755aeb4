#pragma once
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}

namespace game {

// Activates ObjectToActive when the player confirms the objective, if it is
// enabled then (it listens only while enabled).
class LevelScript : public plat::Behaviour {
public:
    plat::Ref<plat::SceneObject> ObjectToActive;

    void ActiveObject();

    static void describe(plat::Schema<LevelScript>& s);
    std::string typeName() const override { return "LevelScript"; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    plat::Event<>::Token listening_ = 0;
};

}  // namespace game
