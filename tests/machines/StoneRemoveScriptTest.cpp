/*
 * Presses a button that starts a timed chain of two effects and checks that it stays locked until
 * the chain ends. The press shows the start effect and sets the animation trigger; after animTime
 * the lightning takes over, and after a further nextTime it goes and the button unlocks. The press
 * is counted in the same binding that calls the script, so a blocked click shows up as a missing
 * count.
 */
#include "machines/StoneRemoveScript.h"

#include <gtest/gtest.h>

#include "PropRig.h"

using namespace plat;
using namespace game;
using game::testing::PropRig;

TEST(StoneRemoveScriptTest, TheButtonLocksWhileTheEffectsRunAndAPressThenDoesNothing) {
    PropRig r;
    auto& btnObj = r.h.object("RemoveBtn");
    // Hidden so that the script showing it at its start can be checked.
    btnObj.setActive(false);
    auto& btn = btnObj.add<Button>();
    auto& start = r.h.object("Start");
    auto& lightning = r.h.object("Lightning");
    start.setActive(false);
    lightning.setActive(false);
    auto& animObj = r.h.object("Rig");
    auto& anim = animObj.add<AnimationController>();
    anim.parameters.push_back({"remove", "trigger", false});
    auto& remover = r.h.spawn<StoneRemoveScript>("Remover", [&](StoneRemoveScript& s) {
        s.startEffect = Ref<SceneObject>(start);
        s.LightningEffect = Ref<SceneObject>(lightning);
        s.anim = Ref<AnimationController>(anim);
        s.stoneremoveBtn = Ref<Button>(btn);
        s.animTime = 1.f;
        s.nextTime = 2.f;
    });
    int presses = 0;
    btn.addBinding([&] {
        ++presses;
        remover.RemoveStone();
    });
    r.h.frames(1);
    EXPECT_TRUE(btnObj.activeSelf());
    EXPECT_EQ(&**StoneRemoveScript::instance, &remover);

    btn.click();
    EXPECT_FALSE(btn.interactable);
    EXPECT_TRUE(start.activeSelf());
    EXPECT_TRUE(anim.getBool("remove"));
    // Just past the 1 s of the start effect, so the change to the lightning has happened.
    r.h.runFor(1.02);
    EXPECT_FALSE(start.activeSelf());
    EXPECT_TRUE(lightning.activeSelf());
    btn.click();  // locked: nothing starts again
    EXPECT_EQ(presses, 1);
    // The total is now 3.02 s, just beyond 1 + 2.
    r.h.runFor(2);
    EXPECT_TRUE(btn.interactable);
    EXPECT_FALSE(lightning.activeSelf());
}
