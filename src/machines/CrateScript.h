#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/ui/Image.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

class ChangeOutline;

// A forklift crate. The fork's touch ("Picked") removes its pointer arrow.
// In its slot ("PipePos") the task bar rises 0.003 per physics step (334
// steps fill it); leaving the slot costs 0.1 at once. A full bar delivers the
// crate: it is set down on the slot, counted by the level (CheckCount) and by
// the forklift's object manager, and this component goes. The last crate thus
// asks for completion twice; the level controller ends and pays the level once.
class CrateScript : public plat::Behaviour {
public:
    plat::Ref<plat::Image> filler;
    plat::Ref<ChangeOutline> changeOutline;  // carried for the scene; unused here
    plat::Ref<plat::SceneObject> ArrowToHide;

    void Fun(plat::SceneObject& slot);

    static void describe(plat::Schema<CrateScript>& s);
    std::string typeName() const override { return "CrateScript"; }

protected:
    void onStart() override;
    void onTriggerEnter(plat::Collider& other) override;
    void onTriggerStay(plat::Collider& other) override;
    void onTriggerExit(plat::Collider& other) override;

private:
    bool delivered_ = false;
};

}  // namespace game
