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

// One thing the free mode lets the player drive: a machine (its vehicle slot,
// with the standard and pro models) or the hero. It sits on the object that
// the free mode switches on and off, and says what goes with it: the control
// sets shown while it is in use, the camera that follows it and the name on
// the HUD. Data only; FreeModeScript does the switching.
class FreeModeSlot : public plat::Behaviour {
public:
    std::string Label;
    int vehicleIndex = -1;  // the garage's vehicle index, -1 for the hero
    bool isHero = false;
    // Framed by the camera itself: a machine that does not drive (the tower crane).
    bool frameItself = false;
    plat::List<plat::Ref<plat::SceneObject>> Controls;
    plat::Ref<plat::SceneObject> Camera;

    static void describe(plat::Schema<FreeModeSlot>& s);
    std::string typeName() const override { return "FreeModeSlot"; }
};

}  // namespace game
