/*
 * Asks the UI driver about each current touch by its finger id and logs on a hit, so a finger held
 * on an element logs again every frame.
 */
#include "frontend/ButtonSoundScript.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/reflect/Reflection.h"
#include "platform/ui/UiDriver.h"

namespace game {
using namespace plat;

void ButtonSoundScript::onUpdate() {
    for (const Touch& t : Input::touches()) {
        if (!UiDriver::pointerOverUi(t.fingerId)) continue;
        log(kEventSystemName);
        log("UI");
    }
}

void ButtonSoundScript::describe(Schema<ButtonSoundScript>&) {}
GB_COMPONENT(ButtonSoundScript);

}  // namespace game
