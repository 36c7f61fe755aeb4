#include "machines/ConcreateMachineController.h"

#include <gtest/gtest.h>

#include "EarthworksRig.h"

using game::ConcreateMachineController;
using game::testing::EarthworksRig;

namespace {
struct Pouring : EarthworksRig {
    ConcreateMachineController* machine = nullptr;
    plat::SceneObject* left = nullptr;
    Pouring() {
        left = &h.object("ConcreteLeft");
        left->transform().setLocalScale({2, 1, 3});
        machine = &h.spawn<ConcreateMachineController>("Machine", [this](ConcreateMachineController& m) {
            m.filler = gp->Stonefiller;
            m.mesh = *left;
        });
        h.frames(1);
    }
};
}  // namespace

TEST(ConcreateMachineControllerTest, TheEightyFourthStepFillsTheBarAndCompletesOnce) {
    Pouring r;
    EXPECT_FALSE(r.active("DiggerControls"));  // the machine's start hides the machine control sets
    for (int i = 0; i < 83; ++i) r.machine->FillingSand();
    EXPECT_NEAR(r.gp->Stonefiller->fillAmount(), 0.996f, 1e-4f);
    EXPECT_LT(r.gp->Stonefiller->fillAmount(), 1.f);
    EXPECT_EQ(r.completions(), 0);
    // The concrete left shrinks to 1 - the bar before the step, keeping its width and length.
    float before = r.gp->Stonefiller->fillAmount();
    r.machine->FillingSand();
    EXPECT_FLOAT_EQ(r.left->transform().localScale().y, 1.f - before);
    EXPECT_FLOAT_EQ(r.left->transform().localScale().x, 2.f);
    EXPECT_EQ(r.gp->Stonefiller->fillAmount(), 1.f);
    EXPECT_EQ(r.machine->fillingsand, 84);
    EXPECT_EQ(r.completions(), 1);
    r.machine->FillingSand();  // a step after completion pays nothing more
    EXPECT_EQ(r.completions(), 1);
}

TEST(ConcreateMachineControllerTest, TheHudPourStepsTheLiveMachineOnlyWhileOneIsLive) {
    ConcreateMachineController::Pour();  // before any machine starts: nothing to pour into
    Pouring r;
    ConcreateMachineController::Pour();
    ConcreateMachineController::Pour();
    EXPECT_EQ(r.machine->fillingsand, 2);
    EXPECT_NEAR(r.gp->Stonefiller->fillAmount(), 0.024f, 1e-5f);
    plat::destroy(r.machine->object());
    r.h.frames(1);
    ConcreateMachineController::Pour();  // the machine gone: the control does nothing
    EXPECT_EQ(r.completions(), 0);
}
