#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/time/Routine.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// The forklift's fork. A crate ("Object") that touches it is taken: retagged,
// fixed on the fork (local rotation (-90, 0, 0), which the crate's model
// allows for) without a body of its own, the fork starts to rise (slider 7)
// and the crate's slot is shown. A second later the crate gets a kinematic
// body again, so it can meet its slot.
class FixBox : public plat::Behaviour {
public:
    static void describe(plat::Schema<FixBox>& s);
    std::string typeName() const override { return "FixBox"; }

protected:
    void onTriggerEnter(plat::Collider& other) override;

private:
    plat::Routine<> giveBodyBack(plat::Ref<plat::SceneObject> crate);
};

}  // namespace game
