/*
 * Checks the hero's mud-spreading pose: holding the shoot button raises one animation layer and
 * enables the arm aiming, and releasing it undoes both. A second test walks the hero into an
 * effect volume, which records the hint as used and hides the volume. The hero is activated only
 * once its references are set, and one frame then lets the script find its layer.
 */
#include "machines/RoadMudScript.h"

#include <gtest/gtest.h>

#include "EarthworksRig.h"

using game::RoadMudScript;
using game::testing::EarthworksRig;

namespace {
// The hero with its animation controller (a "roadmud" layer) and its arm aiming.
struct Hero : EarthworksRig {
    plat::AnimationController* anim = nullptr;
    plat::ParticleSystem* aim = nullptr;  // any behaviour stands for the arm aiming
    RoadMudScript* mud = nullptr;
    plat::SceneObject* body = nullptr;
    Hero() {
        aim = &particles("Aim");
        aim->setEnabled(false);
        body = &tool("Hero", "Player");
        anim = &body->add<plat::AnimationController>();
        // The script looks its layer up by name, and "roadmud" is at index 2. "Carry" sits in
        // between so that a wrong index would show up as weight on layer 1.
        anim->layers = {{"Base", 1, ""}, {"Carry", 0, ""}, {"roadmud", 0, ""}};
        mud = &body->add<RoadMudScript>();
        mud->anim = *anim;
        mud->_ikScript = *aim;
        body->setActive(true);
        h.frames(1);
    }
};
}  // namespace

TEST(RoadMudScriptTest, TheHudShootHoldWeighsThePoseInAndOut) {
    Hero r;
    EXPECT_EQ(r.mud->layerindex, 2);
    EXPECT_EQ(RoadMudScript::instance.get().get(), r.mud);
    // Pressed on the level controller, not on the script, so the link between them is tested too.
    r.gp->Shoot(true);
    EXPECT_EQ(r.anim->layerWeight(2), 0.5f);
    EXPECT_TRUE(r.aim->enabled());
    EXPECT_EQ(r.anim->layerWeight(1), 0.f);
    r.gp->Shoot(false);
    EXPECT_EQ(r.anim->layerWeight(2), 0.f);
    EXPECT_FALSE(r.aim->enabled());
}

TEST(RoadMudScriptTest, TheFirstEffectVolumeMarksTheHintUsedAndGoes) {
    Hero r;
    auto& hint = r.zone("HintZone", "StratEffect", {0, 0, 0});
    EXPECT_FALSE(r.gp->istreehandActive);
    r.body->transform().setPosition({0, 0, 0});
    r.h.frames(2);
    EXPECT_TRUE(r.gp->istreehandActive);
    EXPECT_FALSE(hint.activeSelf());
}
