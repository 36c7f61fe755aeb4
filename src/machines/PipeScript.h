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

// A pipe that the hook crane lifts and sets into its "PipePos" slot. The
// waiting pipe, touched by the hook (a "bucket" volume), deactivates itself
// and puts PipeToPlace (the carried pipe, which has its own PipeScript with
// PipeToPlace = itself) on the hook; the hook slider is locked for 2 s by a
// delayed call that runs although the waiting pipe is inactive. The carried
// pipe entering its slot is fixed there and counted twice: CheckCount() and
// the object manager's ShowText().
//
// A pipe already hanging under the hook ignores the hook's volume; without
// that, each re-activation would hook it again in the next step.
class PipeScript : public plat::Behaviour {
public:
    plat::Ref<plat::SceneObject> FakePipe;     // placeholder, hidden on activation and hooking
    plat::Ref<plat::SceneObject> PipeToPlace;  // the pipe that is carried and placed

    // Makes the hook slider interactable again.
    void ResetHukSlide();

    static void describe(plat::Schema<PipeScript>& s);
    std::string typeName() const override { return "PipeScript"; }

protected:
    void onEnable() override;
    void onTriggerEnter(plat::Collider& other) override;

private:
    void hook(plat::Transform& hook);
    void place(plat::SceneObject& slot);
    bool placed_ = false;
};

}  // namespace game
