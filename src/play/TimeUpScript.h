#pragma once
#include "platform/core/Handle.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace game {

// On the time-up dialog: whenever the dialog becomes active it shows its video control.
class TimeUpScript : public plat::Behaviour {
public:
    plat::Ref<plat::SceneObject> VideoBtn;
    plat::Ref<plat::SceneObject> CashBtn;  // set in the scene, not used

    static void describe(plat::Schema<TimeUpScript>& s);
    std::string typeName() const override { return "TimeUpScript"; }

protected:
    void onEnable() override;
};

}  // namespace game
