/*
 * Checks a breaker that takes over the place and heading of a hand touching its trigger, and whose
 * animation follows the fire button. The touch hides hand and model behind a fade; the pose is
 * taken a moment later and the body is held kinematic for a while.
 */
#include "hero/StonesBrakeScript.h"

#include <gtest/gtest.h>

#include "HeroRig.h"

using namespace plat;
using namespace game;
using game::testing::HeroRig;

TEST(StonesBrakeScriptTest, TheHandPlacesTheCharacterAndTheFireButtonSetsShoot) {
    HeroRig r;
    auto& o = r.h.object("Breaker");
    o.setActive(false);
    o.transform().setPosition({0, 0.5f, 0});
    o.add<RigidBody>().setGravity(false);
    auto& box = o.add<BoxCollider>();
    box.size = {1, 1, 1};
    box.setTrigger(true);
    auto& model = r.h.object("Model", &o.transform());
    auto& anim = model.add<AnimationController>();
    // The controller needs this parameter, as Shoot's effect is read back through it.
    anim.parameters = {{"shoot", "bool", false}};
    auto& s = o.add<StonesBrakeScript>();
    s.anim = Ref<AnimationController>(anim);
    o.setActive(true);
    r.h.frames(2);
    EXPECT_EQ((*StonesBrakeScript::instance).get(), &s);

    r.gp->Shoot(true);  // the HUD's fire button
    EXPECT_TRUE(anim.getBool("shoot"));
    r.gp->Shoot(false);
    EXPECT_FALSE(anim.getBool("shoot"));

    // 0.2 from the breaker's centre, inside its trigger, which reaches 0.5 to each side.
    auto& hand = r.body("Hand", "hand", {0, 0.5f, 0.2f}, {0.3f, 0.3f, 0.3f});
    hand.transform().setRotation(Quat::euler(0, 45, 0));
    r.h.frames(2);
    EXPECT_FALSE(hand.activeSelf());
    EXPECT_FALSE(model.activeSelf());
    EXPECT_TRUE(r.gp->FadePanel->activeSelf());
    r.h.runFor(0.45);
    EXPECT_EQ(o.transform().position(), Vec3(0, 0.5f, 0.2f));
    EXPECT_TRUE(o.transform().rotation() == Quat::euler(0, 45, 0));
    EXPECT_TRUE(o.get<RigidBody>()->kinematic());
    // About 1.73 s after the hand was placed, counting the two frames and both waits.
    r.h.runFor(1.25);
    EXPECT_FALSE(o.get<RigidBody>()->kinematic()) << "free again 1.6 s after the hand arrived";
}
