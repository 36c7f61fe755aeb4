#pragma once
#include <string>

#include "platform/anim/AnimationController.h"
#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/time/Routine.h"
#include "platform/ui/Button.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// The one-button stone removal: the button locks, the start effect shows and
// the animation's "remove" trigger fires; after animTime the start effect
// gives way to the lightning; after nextTime more the lightning goes and the
// button works again.
class StoneRemoveScript : public plat::Behaviour {
public:
    static inline plat::ProcessStatic<plat::Keep<StoneRemoveScript>> instance;

    plat::Ref<plat::SceneObject> startEffect, LightningEffect;
    plat::Ref<plat::AnimationController> anim;
    plat::Ref<plat::Button> stoneremoveBtn;
    float animTime = 1.f, nextTime = 1.f;  // seconds

    void RemoveStone();

    static void describe(plat::Schema<StoneRemoveScript>& s);
    std::string typeName() const override { return "StoneRemoveScript"; }

protected:
    void onStart() override;

private:
    plat::Routine<> removal();
};

}  // namespace game
