#pragma once
#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/reflect/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace game {

// The concrete machine's pour, one step per call of FillingSand (a scene
// control): the concrete left in the machine shrinks to 1 - the bar, then
// the bar rises by 0.012. The 84th step fills the bar (83 reach 0.996) and
// completes the level unless it already is.
class ConcreateMachineController : public plat::Behaviour {
public:
    static inline plat::ProcessStatic<plat::Keep<ConcreateMachineController>> Instance;

    plat::Ref<plat::Image> filler;      // the pour's bar (scene)
    plat::Ref<plat::SceneObject> mesh;  // the concrete left in the machine
    int fillingsand = 0;                // pour steps

    void FillingSand();
    // The HUD's pour control: one step on the live machine, nothing without one.
    static void Pour();

    static void describe(plat::Schema<ConcreateMachineController>& s);
    std::string typeName() const override { return "ConcreateMachineController"; }

protected:
    void onStart() override;
};

}  // namespace game
