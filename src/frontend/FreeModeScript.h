#pragma once
#include <string>

#include "frontend/FreeModeSlot.h"
#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/time/Routine.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"
#include "play/GamePlayScript.h"

namespace plat {
template <class T>
class Schema;
class Text;
}  // namespace plat

namespace game {

// The free mode ("FreeMode", from the classic list): no task, no timer, one
// machine or the hero in use at a time. It opens on what the player chose
// last: the hero's slot when a superhero was chosen, else the machine of the
// garage's vehicle index (its slot picks the pro model when that one is owned
// and was started). Next goes on to the following slot and wraps round, Hero
// jumps to the hero. Switching puts the previous slot away where it stands,
// hides every slot's controls, lets go of held sliders and the pressure
// brake, and shows the new slot, its controls and its camera. Home shows the
// loading overlay and loads "MainMenu" 2 seconds later.
// The machines reach their HUD through the level controller's `instance`: the
// scene carries a controller on an inactive object whose fields point at this
// HUD; at creation this script switches it off and wakes its object, so it
// owns the HUD but never starts a level, counts no time and asks for no banner.
class FreeModeScript : public plat::Behaviour {
public:
    static inline plat::ProcessStatic<plat::Keep<FreeModeScript>> instance;

    plat::Ref<GamePlayScript> Controller;       // the HUD's owner, on an inactive object
    plat::List<plat::Ref<FreeModeSlot>> Slots;  // in the order Next goes through them
    plat::Ref<plat::Text> NameText;             // the name of the slot in use
    plat::Ref<plat::SceneObject> CarCam;        // the vehicle camera rig
    plat::Ref<plat::SceneObject> Loading;
    int current = -1;  // the slot in use, -1 before the first frame

    // The slot the free mode opens on, from the selection hand-over; the first
    // slot when no slot matches the vehicle index.
    int StartSlot() const;
    // Puts slot `slot` in use; an index outside Slots is logged and ignored.
    void SelectSlot(int slot);
    void NextClicked();
    void HeroClicked();
    void HomeClicked();
    // The hero's on-screen stick: held walks forward, steps left or right; and a jump.
    void HeroForward(bool held);
    void HeroLeft(bool held);
    void HeroRight(bool held);
    void HeroJump();

    static void describe(plat::Schema<FreeModeScript>& s);
    std::string typeName() const override { return "FreeModeScript"; }

protected:
    void onCreate() override;
    void onStart() override;

private:
    plat::Routine<> LoadMainMenu();
    void heroStick();
    void frameCamera(FreeModeSlot& slot);

    bool forward_ = false, left_ = false, right_ = false;
};

}  // namespace game
