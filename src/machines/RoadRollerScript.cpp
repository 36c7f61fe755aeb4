/*
 * Supplies the roller's side of RoadTaskCounter: the bar to fill, a sound before each count and
 * the completion call. The counting itself stays in FillingSand, which calls beforeCount and
 * complete.
 */
#include "machines/RoadRollerScript.h"

#include "platform/core/Log.h"
#include "play/GamePlayScript.h"
#include "sound/SoundManager.h"

namespace game {

void RoadRollerScript::onStart() {
    GamePlayScript& gp = **GamePlayScript::instance;
    // Replaces any bar set in the scene, because FillingSand raises whatever filler refers to.
    filler = gp.filler;
    gp.StoneFillerBg->setActive(true);
    Instance = plat::Keep<RoadRollerScript>(*this);
    fillingsand = 0;
}

void RoadRollerScript::beforeCount() { SoundManager::Instance()->PlantsSound(); }

void RoadRollerScript::complete() {
    plat::log("Level Complete");
    GamePlayScript::instance->ShowGameComplete();
}

void RoadRollerScript::describe(plat::Schema<RoadRollerScript>& s) {
    s.inherit<RoadTaskCounter>();
    s.staticField("Instance", &Instance);
}

GB_COMPONENT(RoadRollerScript);

}  // namespace game
