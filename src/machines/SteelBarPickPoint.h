#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/physics/RigidBody.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// The pick point on top of a resting steel bar. When the crane hook (a
// "bucket" volume) touches it while no bar hangs, it hangs the bar on the
// hook: the pick point becomes the hook's child, the bar's body goes dynamic
// and swings on its hinge, the marker (child 1) goes out and the hook slider
// is locked for 4 s while the hook and boom move on the given slider numbers.
// The unlock is a delayed call: it runs although this component is disabled.
class SteelBarPickPoint : public plat::Behaviour {
public:
    plat::Ref<plat::RigidBody> rb;  // the bar's body, kinematic while the bar rests
    float slider13val = 0;          // hook slider number written on hooking
    float slider10val = 0;          // boom slider number written on hooking

    // Makes the hook slider interactable again.
    void ResetHukSlide();

    static void describe(plat::Schema<SteelBarPickPoint>& s);
    std::string typeName() const override { return "SteelBarPickPoint"; }

protected:
    void onTriggerEnter(plat::Collider& other) override;
};

}  // namespace game
