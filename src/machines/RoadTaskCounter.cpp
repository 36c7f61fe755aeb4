/*
 * Counts finished road tasks and moves the bar with them, leaving sound and completion to the
 * derived classes' hooks.
 */
#include "machines/RoadTaskCounter.h"

#include "play/GamePlayScript.h"

namespace game {

void RoadTaskCounter::FillingSand() {
    beforeCount();
    ++fillingsand;
    filler->setFillAmount(filler->fillAmount() + 1.f / totalVal);
    // With totalVal 4 the fourth call completes; a fifth no longer matches.
    if (static_cast<float>(fillingsand) == totalVal && !*GamePlayScript::GameComplete) complete();
}

void RoadTaskCounter::describe(plat::Schema<RoadTaskCounter>& s) {
    s.field("filler", &RoadTaskCounter::filler);
    s.field("fillingsand", &RoadTaskCounter::fillingsand);
    s.field("totalVal", &RoadTaskCounter::totalVal);
    s.op("FillingSand", &RoadTaskCounter::FillingSand);
}

}  // namespace game
