#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}

namespace game {

// Switches `obj` on (isActive true) or off from level `levelnum` of mode
// `modeName` on; in other modes and below that level `obj` keeps its scene state.
class ActiveObject : public plat::Behaviour {
public:
    std::string modeName;
    int levelnum = 0;
    plat::Ref<plat::SceneObject> obj;
    bool isActive = true;
    int level = 0;  // the level number read

    static void describe(plat::Schema<ActiveObject>& s);
    std::string typeName() const override { return "ActiveObject"; }

protected:
    void onCreate() override;
};

}  // namespace game
