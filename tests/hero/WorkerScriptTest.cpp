/*
 * Checks the greeting scene that opens a level stage, as a timed chain. The worker walks to the
 * meeting point, both figures start their greeting, the camera moves to its framing point and the
 * panel opens. ActiveNext, the continue control, then starts a second chain that ends with the new
 * level and its objective on show. Greeting builds every object the worker refers to, and the
 * tests stop just before and just after each moment to pin it down.
 */
#include "hero/WorkerScript.h"

#include <gtest/gtest.h>

#include "HeroRig.h"
#include "play/ObjectivePanelScript.h"

using namespace plat;
using namespace game;
using game::testing::HeroRig;

namespace {
// The worker 5 units from the meeting point, the camera 3 units from its framing point.
struct Greeting : HeroRig {
    WorkerScript* worker = nullptr;
    AnimationController *w = nullptr, *c = nullptr;
    SceneObject *panel = nullptr, *cam = nullptr, *frame = nullptr, *empty = nullptr;
    SceneObject *plane = nullptr, *level = nullptr, *mans = nullptr, *dial = nullptr;
    // Pass true for an object the scene has to switch off, so that finding it hidden at the end
    // proves something.
    SceneObject& hidden(const std::string& name, bool on = false) {
        auto& o = h.object(name);
        o.setActive(on);
        return o;
    }
    AnimationController& greeter(const std::string& name) {
        auto& a = h.object(name).add<AnimationController>();
        // One flag for each part of the greeting: salam goes up on arrival, salam1 on continue.
        a.parameters = {{"salam", "bool", false}, {"salam1", "bool", false}};
        return a;
    }
    Greeting() {
        auto& meet = h.object("Meet");
        meet.transform().setPosition({0, 0, 5});
        auto& camTarget = h.object("CamTarget");
        camTarget.transform().setPosition({0, 3, -2});
        frame = &h.object("CamTrans");
        frame->transform().setPosition({3, 2, 0});
        frame->transform().setRotation(Quat::euler(10, -90, 0));
        cam = &h.object("Cam");
        cam->transform().setPosition({0, 2, -5});
        w = &greeter("WorkerModel");
        c = &greeter("CharacterModel");
        panel = &hidden("Panel");
        empty = &hidden("EmptyPanel");
        plane = &hidden("AeroplaneData", true);
        level = &hidden("NewLevel");
        mans = &hidden("Mans", true);
        dial = &hidden("ObjectiveDial");
        auto& op = h.object("Objective");
        // Inactive until its dial, texts and button are wired, since the component may need them
        // as soon as it wakes.
        op.setActive(false);
        auto& obj = op.add<ObjectivePanelScript>();
        obj.setEnabled(false);
        obj.objectiveDial = Ref<SceneObject>(*dial);
        obj.ObjectiveText = Ref<Text>(h.object("ObjectiveText").add<Text>());
        obj.OkBtn = Ref<Button>(h.object("Ok").add<Button>());
        objectives::ObjTextsClass texts;
        texts.objectives.push_back("Build the house.");
        texts.secondStage.push_back("Now fly the patches in.");
        obj._objectives.Objectives.push_back(texts);
        obj.curentLevel = 1;
        op.setActive(true);
        // Switched on here so that the test can see the greeting take the controls away.
        gp->CarControls->setActive(true);
        // The callback fills in the worker's references as part of the spawn, before a frame has
        // run.
        worker = &h.spawn<WorkerScript>("Worker", [&](WorkerScript& s) {
            s.target = Ref<SceneObject>(meet);
            s.CamTarget = Ref<SceneObject>(camTarget);
            s.W_Anim = Ref<AnimationController>(*w);
            s.C_Anim = Ref<AnimationController>(*c);
            s.Panel = Ref<SceneObject>(*panel);
            s.CamTrans = Ref<SceneObject>(*frame);
            s.Cam = Ref<SceneObject>(*cam);
            s.speed = 2;
            s.EmptyPanel = Ref<SceneObject>(*empty);
            s.AeroplaneData = Ref<SceneObject>(*plane);
            s.NewLevel = Ref<SceneObject>(*level);
            s.Mans = Ref<SceneObject>(*mans);
        });
    }
};
}  // namespace

TEST(WorkerScriptTest, TheWorkerArrivesAfterFiveSecondsAndTheGreetingStartsThere) {
    Greeting g;
    // Five units in five seconds is 1 unit per second, though speed is 2. At 4.95 s the worker is
    // still walking; 0.1 s later it has arrived.
    g.h.runFor(4.95);
    EXPECT_TRUE(g.worker->moveToPos);
    EXPECT_FALSE(g.w->getBool("salam"));
    EXPECT_FALSE(g.gp->CarControls->activeSelf());
    g.h.runFor(0.1);
    EXPECT_FALSE(g.worker->moveToPos);
    EXPECT_TRUE(g.w->getBool("salam"));
    EXPECT_TRUE(g.c->getBool("salam"));
    EXPECT_FALSE(g.panel->activeSelf()) << "the panel waits for the camera";
    // Enough for the camera to reach the framing point, which is what opens the panel.
    g.h.runFor(3);
    EXPECT_EQ(g.cam->transform().position(), g.frame->transform().position());
    EXPECT_TRUE(g.cam->transform().rotation() == g.frame->transform().rotation());
    EXPECT_TRUE(g.panel->activeSelf());
}

TEST(WorkerScriptTest, ContinueShowsTheLevelFourSecondsLaterWithTheStageObjective) {
    Greeting g;
    // The walk takes 5 s; the rest leaves the camera time to settle before continue is pressed.
    g.h.runFor(8);
    g.worker->ActiveNext();  // the panel's continue control
    EXPECT_TRUE(g.w->getBool("salam1"));
    // Times from here count from ActiveNext: the empty panel is up by 2.05 s, the camera off by
    // 3.05 s, the level still hidden at 3.95 s and shown by 4.05 s.
    g.h.runFor(2.05);
    EXPECT_TRUE(g.empty->activeSelf());
    g.h.runFor(1);
    EXPECT_FALSE(g.cam->activeSelf());
    g.h.runFor(0.9);
    EXPECT_FALSE(g.level->activeSelf());
    g.h.runFor(0.1);
    EXPECT_TRUE(g.level->activeSelf());
    // The cover panel leaves in the same step that shows the level, together with what belonged to
    // the greeting.
    EXPECT_FALSE(g.empty->activeSelf());
    EXPECT_FALSE(g.plane->activeSelf());
    EXPECT_FALSE(g.mans->activeSelf());
    EXPECT_TRUE(g.dial->activeSelf());
}
