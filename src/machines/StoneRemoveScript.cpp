/*
 * Plays a timed removal sequence from one button. onStart publishes the instance and shows the
 * button; RemoveStone only starts the removal routine, which then runs across frames and uses its
 * two waits to space out the effects.
 */
#include "machines/StoneRemoveScript.h"

#include "platform/reflect/Reflection.h"

namespace game {
using namespace plat;

void StoneRemoveScript::onStart() {
    instance = Keep<StoneRemoveScript>(*this);
    stoneremoveBtn->object().setActive(true);
}

void StoneRemoveScript::RemoveStone() { startRoutine(removal(), "removal"); }

Routine<> StoneRemoveScript::removal() {
    // Locked before the first wait, so a second press cannot start another removal beside this
    // one. With the default times the button comes back after about 2 s.
    stoneremoveBtn->interactable = false;
    startEffect->setActive(true);
    anim->setTrigger("remove");
    co_await seconds(animTime);
    startEffect->setActive(false);
    LightningEffect->setActive(true);
    co_await seconds(nextTime);
    stoneremoveBtn->interactable = true;
    LightningEffect->setActive(false);
}

void StoneRemoveScript::describe(Schema<StoneRemoveScript>& s) {
    s.staticField("instance", &instance);
    s.field("startEffect", &StoneRemoveScript::startEffect);
    s.field("LightningEffect", &StoneRemoveScript::LightningEffect);
    s.field("anim", &StoneRemoveScript::anim);
    s.field("stoneremoveBtn", &StoneRemoveScript::stoneremoveBtn);
    s.field("animTime", &StoneRemoveScript::animTime);
    s.field("nextTime", &StoneRemoveScript::nextTime);
    s.op("RemoveStone", &StoneRemoveScript::RemoveStone);
}
GB_COMPONENT(StoneRemoveScript);

}  // namespace game
