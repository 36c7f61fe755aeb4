/*
 * Advances a pour by a fixed step per call, lowering the mesh as the bar rises, and ends the level
 * when the bar is full. onStart publishes the live machine in Instance, through which the static
 * Pour reaches FillingSand.
 */
#include "machines/ConcreateMachineController.h"

#include "platform/core/Log.h"
#include "play/GamePlayScript.h"

namespace game {

namespace {
constexpr float kStep = 0.012f;  // bar per pour step
}  // namespace

void ConcreateMachineController::onStart() {
    Instance = plat::Keep<ConcreateMachineController>(*this);
    fillingsand = 0;
    GamePlayScript::instance->HideAllControls();
}

void ConcreateMachineController::FillingSand() {
    ++fillingsand;
    float before = filler->fillAmount();
    plat::Vec3 s = mesh->transform().localScale();
    // Uses the bar as it was before this step, so the mesh is one step behind: from an empty bar
    // the first call leaves height 1 and the second 0.988.
    mesh->transform().setLocalScale({s.x, 1.f - before, s.z});
    filler->setFillAmount(before + kStep);
    // The exact test relies on the bar stopping at 1, since 84 steps of 0.012 add up to 1.008.
    if (filler->fillAmount() == 1.f && !*GamePlayScript::GameComplete) {
        plat::log("Level Complete");
        GamePlayScript::instance->ShowGameComplete();
    }
}

void ConcreateMachineController::Pour() {
    const auto& live = *Instance;
    if (live) live->FillingSand();
}

void ConcreateMachineController::describe(plat::Schema<ConcreateMachineController>& s) {
    s.staticField("Instance", &Instance);
    s.field("filler", &ConcreateMachineController::filler);
    s.field("mesh", &ConcreateMachineController::mesh);
    s.field("fillingsand", &ConcreateMachineController::fillingsand);
    s.op("FillingSand", &ConcreateMachineController::FillingSand);
    s.staticOp("Pour", &ConcreateMachineController::Pour);
}

GB_COMPONENT(ConcreateMachineController);

}  // namespace game
