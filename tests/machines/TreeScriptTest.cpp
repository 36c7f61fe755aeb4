/*
 * Runs a saw blade against standing trees and checks how cutting progress, felling and the saw's
 * own animation go together. The fixture puts the blade 1 m in front of a machine and places two
 * trees, the second hidden until the object manager counts the first. While the saw is switched on
 * its blade volume is active and a tree it touches fills the bar at 0.5 per second; a full bar
 * fells the tree. Switching off hides the blade and holds the bar where it is. The last test
 * covers a cutting spot that takes over the machine's position.
 */
#include "machines/TreeScript.h"

#include <gtest/gtest.h>

#include "PropRig.h"
#include "machines/CutTreeScript.h"
#include "machines/ObjectsManager.h"

using namespace plat;
using namespace game;
using game::testing::PropRig;

namespace {

// A controller with one layer named `layer` over the base (or a base only).
AnimationController& animated(SceneObject& o, std::vector<std::string> layerNames) {
    auto& a = o.add<AnimationController>();
    AnimationClip clip;
    clip.name = "c";
    // A length of 1 s makes normalized time and played seconds the same number.
    clip.length = 1;
    a.clips.push_back(clip);
    for (std::size_t i = 0; i < layerNames.size(); ++i) {
        // The first layer has full weight and later ones none, so a weight read from layer 1 comes
        // from the script.
        a.layers.push_back({layerNames[i], i == 0 ? 1.f : 0.f, ""});
        a.states.push_back({"S" + std::to_string(i), "c", 1, static_cast<int>(i)});
    }
    return a;
}

// The cutting machine (a kinematic body with its blade volume, hidden), two
// trees counted by the level's object manager, and a cutting spot.
struct Woods : PropRig {
    SceneObject* cutterObj = nullptr;
    SceneObject* blade = nullptr;
    CutTreeScript* saw = nullptr;
    ObjectsManager* manager = nullptr;
    std::vector<SceneObject*> trees, trunks;

    Woods() {
        SoundManager& sound = *sm;
        auto& loop = h.object("TreeCutterLoop").add<AudioSource>();
        loop.clip = std::make_shared<AudioClip>(AudioClip{"saw", 1.f});
        sound.TreeCutter = Ref<AudioSource>(loop);
        for (int i = 0; i < 2; ++i) {
            auto& t = zone("Tree" + std::to_string(i), "Untagged", {10.f * i, 2, 5}, {1, 4, 1});
            auto& trunk = h.object("Trunk", &t.transform());
            auto& fall = animated(trunk, {"Base"});
            // The fall must not play before the tree is cut, so its controller waits disabled.
            fall.setEnabled(false);
            auto& ts = t.add<TreeScript>();
            ts.treeAnim = Ref<AnimationController>(fall);
            ts.treebroken = Ref<SceneObject>(trunk);
            // The second tree is shown by the manager once the first has been counted.
            if (i > 0) t.setActive(false);
            trees.push_back(&t);
            trunks.push_back(&trunk);
        }
        // Spawned after the trees because its list refers to them; the order of the list is the
        // order in which they appear.
        manager = &h.spawn<ObjectsManager>("Manager", [&](ObjectsManager& m) {
            m.TotalObjectsCount = 2;
            for (auto* t : trees) m.Objects.push_back(Ref<SceneObject>(*t));
        });
        cutterObj = &h.object("ChainsawMachine");
        cutterObj->setActive(false);
        cutterObj->transform().setPosition({0, 0.5f, -10});
        auto& rb = cutterObj->add<RigidBody>();
        // Without gravity the machine stays at the height a test gives it, although its body is
        // not kinematic.
        rb.setGravity(false);
        cutterObj->add<BoxCollider>();
        blade = &h.object("Blade", &cutterObj->transform());
        blade->setTag("cutter");
        // This offset and the one in bladeInto belong together: for the first tree the machine
        // stands at z 4 and the blade at z 5, the tree's centre. Change one and the blade misses.
        blade->transform().setLocalPosition({0, 0, 1});
        auto& bb = blade->add<BoxCollider>();
        bb.size = {0.2f, 0.2f, 0.6f};
        bb.setTrigger(true);
        blade->add<MeshRenderer>();
        blade->setActive(false);
        saw = &cutterObj->add<CutTreeScript>();
        saw->Cutter = Ref<SceneObject>(*blade);
        saw->cutterMat = Ref<Renderer>(*blade->get<MeshRenderer>());
        saw->chainSawAnim = Ref<AnimationController>(animated(h.object("Saw", &cutterObj->transform()), {"Base"}));
        // The figure needs a second layer, since the cutting pose is blended in through the weight
        // of layer 1.
        saw->characterAnim =
            Ref<AnimationController>(animated(h.object("Figure", &cutterObj->transform()), {"Base", "Tree"}));
        // Activated after all references are set, so the script starts with a complete machine.
        cutterObj->setActive(true);
        h.frames(1);
    }
    float bar() { return gp->Stonefiller->fillAmount(); }
    // Puts the blade into tree i (the machine stands 1 m in front of it).
    void bladeInto(int i) { cutterObj->transform().setPosition(trees[i]->transform().position() + Vec3{0, -1.5f, -1}); }
};

}  // namespace

TEST(TreeScriptTest, TwoSecondsOfTheRunningBladeFellTheTreeOnceAndTheNextTreeShows) {
    Woods w;
    w.bladeInto(0);
    w.saw->CutTreeFun(true);
    EXPECT_TRUE(w.blade->activeSelf());
    EXPECT_TRUE(w.sm->TreeCutter->playing());
    w.h.runFor(1.0);
    // One frame adds 1/128, so two frames of delay are allowed.
    EXPECT_NEAR(w.bar(), 0.5f, 2.f / 128);
    EXPECT_TRUE(w.gp->Chingariyan->get<ParticleSystem>()->isPlaying());
    EXPECT_LT((w.gp->Chingariyan->transform().position() - w.blade->transform().position()).length(), 1e-4f);
    // Keeps the destroyed flag readable after the felling.
    Keep<SceneObject> tree(*w.trees[0]);
    // Frozen by hand, to show that felling the tree sets the machine free again.
    w.cutterObj->get<RigidBody>()->setKinematic(true);
    w.h.runFor(1.05);
    EXPECT_TRUE(tree->destroyed());
    // The trunk has to leave the tree before the tree is destroyed, or it would go too and could
    // not play its fall.
    EXPECT_EQ(w.trunks[0]->transform().parent(), nullptr);
    EXPECT_TRUE(w.trunks[0]->get<AnimationController>()->enabled());
    EXPECT_TRUE(w.gp->WoodParticles->get<ParticleSystem>()->isPlaying());
    EXPECT_EQ(w.bar(), 0.f);
    EXPECT_FALSE(w.cutterObj->get<RigidBody>()->kinematic());
    EXPECT_EQ(w.manager->ObjectCount, 1);
    EXPECT_TRUE(w.trees[1]->activeSelf());
    EXPECT_EQ(w.gp->objectsCounter->text, "1");
    // The blade is still running, and the next tree stands 10 units away, so nothing more may be
    // counted.
    w.h.runFor(1);
    EXPECT_EQ(w.manager->ObjectCount, 1);  // felled once
}

TEST(TreeScriptTest, ReleasingAfterOneAndAHalfSecondsKeepsTheBarAndHalfASecondMoreFells) {
    Woods w;
    w.bladeInto(0);
    w.saw->CutTreeFun(true);
    w.h.frames(1);  // the blade's volume enters
    // 96 frames are 1.5 s, which at 0.5 per second gives 0.75.
    w.h.frames(96);
    EXPECT_NEAR(w.bar(), 0.75f, 1.f / 128);
    float held = w.bar();
    w.saw->CutTreeFun(false);
    EXPECT_FALSE(w.blade->activeSelf());
    EXPECT_FALSE(w.sm->TreeCutter->playing());
    w.h.runFor(2);
    // Compared exactly: the bar must not drain at all while the saw is off.
    EXPECT_EQ(w.bar(), held);
    w.saw->CutTreeFun(true);
    w.h.frames(1);
    // The frame before registers the entry; these 31 bring the bar to about 127/128, just short of
    // felling.
    w.h.frames(31);
    EXPECT_EQ(w.manager->ObjectCount, 0);
    w.h.frames(34);
    EXPECT_EQ(w.manager->ObjectCount, 1);
}

TEST(TreeScriptTest, TheSawRunsUpAtOneAndAHalfAndThePoseAtOnePerSecondAndBackDown) {
    // At 64 frames per second: held 0.25 s, released 0.125 s.
    Woods w;
    AnimationController& figure = *w.saw->characterAnim;
    w.saw->CutTreeFun(true);
    // 16 frames are 0.25 s: the saw reaches 1.5 x 0.25 = 0.375 and the pose 0.25.
    w.h.frames(16);
    EXPECT_NEAR(w.saw->chainsawVal, 0.375f, 1e-5f);
    EXPECT_NEAR(w.saw->characterVal, 0.25f, 1e-5f);
    EXPECT_NEAR(figure.layerWeight(1), 0.25f, 1e-5f);
    // The saw's value is used directly as the position in its animation.
    EXPECT_NEAR(w.saw->chainSawAnim->normalizedTime(0), 0.375f, 1e-5f);
    EXPECT_NE(w.saw->cutterMat->material().textureOffset().x, 0.f);  // the blade's texture runs
    w.saw->CutTreeFun(false);
    // 8 frames are 0.125 s: 0.375 - 0.1875 for the saw and 0.25 - 0.125 for the pose.
    w.h.frames(8);
    EXPECT_NEAR(w.saw->chainsawVal, 0.1875f, 1e-5f);
    EXPECT_NEAR(w.saw->characterVal, 0.125f, 1e-5f);
    w.saw->CutTreeFun(true);
    // A whole second would take the values to about 1.69 and 1.13, so both meet their upper limits
    // of 1 and 0.5.
    w.h.frames(64);
    EXPECT_NEAR(w.saw->chainsawVal, 1.f, 1e-6f);
    EXPECT_NEAR(w.saw->characterVal, 0.5f, 1e-6f);  // the pose stops at half weight
}

TEST(TreeScriptTest, ReachingACuttingSpotSetsTheCutterOnItHeldStill) {
    Woods w;
    auto& spot = w.zone("Spot", "plant", {20, 0.5f, 0}, {2, 2, 2});
    // Turned so that the machine's own rotation cannot match by chance.
    spot.transform().setEulerAngles({0, 120, 0});
    Keep<SceneObject> fade(*w.gp->FadePanel);
    // Half a unit off centre, inside the spot, so that the later exact position proves the machine
    // was moved.
    w.cutterObj->transform().setPosition({20, 0.5f, 0.5f});
    w.h.frames(2);
    EXPECT_FALSE(spot.activeSelf());
    EXPECT_TRUE(fade->activeSelf());
    EXPECT_TRUE(w.gp->istreehandActive);
    // The spot and the fade panel react at once; the machine need not be in place until this wait
    // is over.
    w.h.runFor(0.45);
    EXPECT_LT((w.cutterObj->transform().position() - Vec3{20, 0.5f, 0}).length(), 1e-4f);
    EXPECT_TRUE(w.cutterObj->transform().rotation() == spot.transform().rotation());
    EXPECT_TRUE(w.cutterObj->get<RigidBody>()->kinematic());
}
