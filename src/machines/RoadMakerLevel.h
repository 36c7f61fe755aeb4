#pragma once
#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace game {

// The two stages of a road level: the truck stage, then the road stage.
class RoadMakerLevel : public plat::Behaviour {
public:
    static inline plat::ProcessStatic<plat::Keep<RoadMakerLevel>> instance;
    plat::Ref<plat::SceneObject> TruckLevel, RoadLevel;

    static void describe(plat::Schema<RoadMakerLevel>& s);
    std::string typeName() const override { return "RoadMakerLevel"; }

protected:
    void onStart() override { instance = plat::Keep<RoadMakerLevel>(*this); }
};

}  // namespace game
