/*
 * Adapts RoadTaskCounter to filled holes: starting binds and empties the bar and clears the count,
 * and completing shows the end of the level. FillingSand in the base does the counting.
 */
#include "machines/SandFillerScript.h"

#include "machines/RoadMudScript.h"
#include "play/Forward.h"
#include "play/GamePlayScript.h"

namespace game {

void SandFillerScript::onStart() {
    Instance = plat::Keep<SandFillerScript>(*this);
    GamePlayScript& gp = **GamePlayScript::instance;
    filler = gp.Stonefiller;
    filler->setFillAmount(0);
    fillingsand = 0;
    FillVal = 0;
    gp.StoneFillerBg->setActive(true);
}

void SandFillerScript::complete() {
    GamePlayScript& gp = **GamePlayScript::instance;
    gp.ShowGameComplete();
    // RoadMudScript's instance is used only past this point, so levels without the hero filling
    // need none.
    if (!isCharacter) return;
    gp.Sprint(false);
    RoadMudScript::instance->Shoot(false);
    forwardToInstance("MagicBeamScript", "Shoot", false);
}

void SandFillerScript::describe(plat::Schema<SandFillerScript>& s) {
    s.inherit<RoadTaskCounter>();
    s.staticField("Instance", &Instance);
    s.field("FillVal", &SandFillerScript::FillVal);
    s.field("isCharacter", &SandFillerScript::isCharacter);
}

GB_COMPONENT(SandFillerScript);

}  // namespace game
