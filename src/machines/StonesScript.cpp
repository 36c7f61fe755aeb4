/*
 * Counts stones that enter the bed and turns them into progress on the shared fill bar, ending the
 * level when it is full.
 */
#include "machines/StonesScript.h"

#include "platform/physics/Collider.h"
#include "platform/reflect/Reflection.h"
#include "play/GamePlayScript.h"
#include "play/Tags.h"

namespace game {
using namespace plat;

void StonesScript::onStart() {
    filler = (*GamePlayScript::instance)->Stonefiller;
    // The count is static, so a bed that starts sets it back for all beds.
    stonesAmount = 0;
}

void StonesScript::onTriggerEnter(Collider& other) {
    SceneObject& stone = other.object();
    if (!stone.compareTag(Tags::Object)) return;
    GamePlayScript& gp = **GamePlayScript::instance;
    gp.StoneFillerBg->setActive(true);
    // Without the tag, the same stone fails the test above if it enters again.
    stone.setTag(Tags::Untagged);
    stone.transform().setParent(nullptr);
    stonesAmount = *stonesAmount + 1;
    filler->setFillAmount(filler->fillAmount() + kPerStone);
    // A full bar stays at 1, so the GameComplete test keeps later stones from completing the level
    // again.
    if (filler->fillAmount() == 1.f && !*GamePlayScript::GameComplete) gp.ShowGameComplete();
}

void StonesScript::describe(Schema<StonesScript>& s) {
    s.staticField("stonesAmount", &stonesAmount);
    s.field("filler", &StonesScript::filler);
}
GB_COMPONENT(StonesScript);

}  // namespace game
