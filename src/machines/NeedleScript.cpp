/*
 * Keeps the drill's animation, trigger volume and looping state of sound in step with one flag
 * that a button operation flips.
 */
#include "machines/NeedleScript.h"

#include "platform/reflect/Reflection.h"
#include "sound/SoundManager.h"

namespace game {
using namespace plat;

void NeedleScript::ActiveNeedle() {
    // Flipped first, since everything below follows the new value: from the initial false, the
    // first press switches the drill on.
    isActive = !isActive;
    needleAnim->setEnabled(isActive);
    NeedleTrigger->setEnabled(isActive);
    Ref<SoundManager> sm = SoundManager::Instance();
    if (isActive)
        sm->DrillSound->play();
    else
        sm->DrillSound->stop();
}

void NeedleScript::describe(Schema<NeedleScript>& s) {
    s.field("needleAnim", &NeedleScript::needleAnim);
    s.field("NeedleTrigger", &NeedleScript::NeedleTrigger);
    s.field("isActive", &NeedleScript::isActive);
    s.op("ActiveNeedle", &NeedleScript::ActiveNeedle);
}
GB_COMPONENT(NeedleScript);

}  // namespace game
