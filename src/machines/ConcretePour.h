#pragma once
#include "platform/core/Handle.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace game {

// A chute showing its pour while it stays over an active "barPos" slot.
class ConcretePour : public plat::Behaviour {
public:
    plat::Ref<plat::SceneObject> objectEnable;  // the pour

    static void describe(plat::Schema<ConcretePour>& s);
    std::string typeName() const override { return "ConcretePour"; }

protected:
    void onTriggerStay(plat::Collider& other) override;
    void onTriggerExit(plat::Collider& other) override;
};

}  // namespace game
