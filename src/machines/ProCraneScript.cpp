/*
 * Sets up the pro crane's controls and booms on top of CraneScript, which gets its tuning as a
 * Table from the constructor. Starting hides the other controls, shows the crane's own and takes
 * the bar from the play script, so GamePlayScript must already have an instance.
 */
#include "machines/ProCraneScript.h"

#include "platform/physics/Collider.h"
#include "platform/reflect/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/world/SceneObject.h"
#include "play/GamePlayScript.h"
#include "play/Tags.h"

namespace game {

ProCraneScript::ProCraneScript() : CraneScript(Table{0.2f, 18.f, -55.f, -2.f, 18.f, -60.f, 20.f, true, true, true}) {}

void ProCraneScript::onStart() {
    // The value is shared by the whole process and deadBand returns it, so zeroing it keeps an
    // earlier level's setting out.
    sliderValue = 0.f;
    auto& gp = *GamePlayScript::instance;
    gp->HideAllControls();
    gp->CraneControls->setActive(true);
    filler = gp->filler;
}

void ProCraneScript::enterVolume(plat::Collider& other) {
    if (!other.object().compareTag(Tags::truckhand)) return;
    startRoutine((*GamePlayScript::instance)->ActiveTruckHand(), "ActiveTruckHand");
    other.object().setActive(false);
}

void ProCraneScript::describe(plat::Schema<ProCraneScript>& s) {
    using P = ProCraneScript;
    s.field("CraneCenter", &P::CraneCenter).field("Arm1", &P::Arm1);
    s.field("Arm2", &P::Arm2).field("CraneHand", &P::CraneHand);
    s.field("smoothVal", &P::smoothVal);
    s.field("filler", &P::filler).field("ispark", &P::ispark);
    s.staticField("sliderValue", &P::sliderValue);
}

GB_COMPONENT(ProCraneScript);

}  // namespace game
