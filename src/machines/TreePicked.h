#pragma once
#include <string>

#include "platform/anim/AnimationController.h"
#include "platform/core/Handle.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// A machine's log grab. A log ("Object") that enters is held as a child of
// the grab (at its origin when isSetPosition), the hand's animation runs, the
// driven vehicle is set free to move and the drop-off spot shows. A log that
// leaves is let go. A delivery area tells the hand to open (ReverseHand).
class TreePicked : public plat::Behaviour {
public:
    bool isSetPosition = false;
    plat::Ref<plat::AnimationController> Handanim;
    plat::Ref<plat::SceneObject> FinalPosition;

    // The vehicle camera looks straight ahead again.
    void ChangeRotation();
    // The hand's "reverse" parameter: it opens.
    void ReverseHand();

    static void describe(plat::Schema<TreePicked>& s);
    std::string typeName() const override { return "TreePicked"; }

protected:
    void onTriggerEnter(plat::Collider& other) override;
    void onTriggerExit(plat::Collider& other) override;
};

}  // namespace game
