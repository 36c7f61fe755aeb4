/*
 * Pins down the order in which the world calls a behaviour's callbacks, from creation to
 * destruction. Recorder writes its tag and the phase, such as "A.update", into one shared list,
 * and the tests run a fixed number of frames and compare the whole list. Tests that need other
 * behaviour, such as throwing or destroying themselves, declare a small local class. The list
 * outlives each test, so the fixture empties it first, and many tests empty it again after setup
 * to look at one stretch only.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/testing/Harness.h"
#include "platform/time/Time.h"
#include "platform/world/Scene.h"

using namespace plat;
using plat::testing::Harness;

namespace {
// Shared by all recorders, so that the order between different objects can be seen and not just
// the order within one.
std::vector<std::string> calls;

class Recorder : public Behaviour {
public:
    std::string tagName = "R";
    // Optional extra step for a test, run after the update has been recorded.
    std::function<void(Recorder&)> onUpdateDo;

protected:
    void onCreate() override { calls.push_back(tagName + ".create"); }
    void onEnable() override { calls.push_back(tagName + ".enable"); }
    void onDisable() override { calls.push_back(tagName + ".disable"); }
    void onStart() override { calls.push_back(tagName + ".start"); }
    void onUpdate() override {
        calls.push_back(tagName + ".update");
        if (onUpdateDo) onUpdateDo(*this);
    }
    void onFixedUpdate() override { calls.push_back(tagName + ".fixed"); }
    void onLateUpdate() override { calls.push_back(tagName + ".late"); }
    void onDestroy() override { calls.push_back(tagName + ".destroy"); }
};

Recorder& spawnRecorder(Harness& h, const std::string& name) {
    // The name is set in the spawn callback, which runs before onCreate; otherwise the first entry
    // would read "R.create" instead of "A.create".
    return h.spawn<Recorder>(name, [name](Recorder& r) { r.tagName = name; });
}

using Calls = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
};
}  // namespace

TEST_F(LifecycleTest, FirstFrameRunsStartThenFixedThenUpdateThenLate) {
    Harness h;
    spawnRecorder(h, "A");
    EXPECT_EQ(calls, (Calls{"A.create", "A.enable"}));
    calls.clear();
    h.frames(2);
    // Start appears once, before the first fixed step; the second frame repeats only fixed, update
    // and late.
    EXPECT_EQ(calls, (Calls{"A.start", "A.fixed", "A.update", "A.late", "A.fixed", "A.update", "A.late"}));
}

TEST_F(LifecycleTest, ComponentsRunInCreationOrderWithinEachPhase) {
    Harness h;
    spawnRecorder(h, "A");
    spawnRecorder(h, "B");
    calls.clear();
    h.frames(1);
    // Each phase finishes for all components before the next begins: B's start comes before A's
    // first fixed step.
    EXPECT_EQ(calls, (Calls{"A.start", "B.start", "A.fixed", "B.fixed", "A.update", "B.update", "A.late", "B.late"}));
}

TEST_F(LifecycleTest, DisableAndDeactivateCallDisableAndSkipCallbacksButNeverRestart) {
    Harness h;
    auto& a = spawnRecorder(h, "A");
    h.frames(1);
    calls.clear();

    a.setEnabled(false);
    h.frames(1);
    a.setEnabled(true);
    h.frames(1);
    // The frame spent disabled adds nothing between disable and enable. Enabling again brings the
    // frame callbacks back but no second start.
    EXPECT_EQ(calls, (Calls{"A.disable", "A.enable", "A.fixed", "A.update", "A.late"}));

    calls.clear();
    a.object().setActive(false);
    h.frames(1);
    a.object().setActive(true);
    // No frame runs after the object is switched on again, so both entries come from setActive
    // itself.
    EXPECT_EQ(calls, (Calls{"A.disable", "A.enable"}));
}

TEST_F(LifecycleTest, ChildOfInactiveParentGetsNoCallbacksUntilParentActivates) {
    Harness h;
    auto& parent = h.object("Parent");
    parent.setActive(false);
    auto& child = h.object("Child", &parent.transform());
    auto& r = child.add<Recorder>();
    // The parent is inactive, so onCreate has not run yet and the tag can still be set after add.
    r.tagName = "C";
    EXPECT_FALSE(child.activeInHierarchy());
    h.frames(2);
    EXPECT_TRUE(calls.empty());

    parent.setActive(true);
    h.frames(1);
    EXPECT_EQ(calls, (Calls{"C.create", "C.enable", "C.start", "C.fixed", "C.update", "C.late"}));
}

TEST_F(LifecycleTest, DisabledBehaviourIsCreatedButStartsOnlyWhenEnabled) {
    Harness h;
    auto& o = h.object("O");
    o.setActive(false);
    auto& r = o.add<Recorder>();
    r.setEnabled(false);
    o.setActive(true);
    h.frames(1);
    // Activating the object is enough for create, even though the component is disabled. Enable
    // and start wait until it is enabled.
    EXPECT_EQ(calls, (Calls{"R.create"}));
    r.setEnabled(true);
    h.frames(1);
    EXPECT_EQ(calls, (Calls{"R.create", "R.enable", "R.start", "R.fixed", "R.update", "R.late"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    Harness h;
    auto& a = spawnRecorder(h, "A");
    auto& b = spawnRecorder(h, "B");
    h.frames(1);
    calls.clear();
    // A destroys B during its update: B still exists for the rest of the callback.
    a.onUpdateDo = [&b](Recorder&) {
        destroy(b.object());
        EXPECT_FALSE(b.destroyed());
        EXPECT_EQ(b.object().name, "B");
    };
    // Holds on to B so that its fields can still be read after the world has destroyed it.
    Keep<Recorder> kept(b);
    h.frames(1);
    // B has no update or late entry: once its destruction is requested, it gets no further frame
    // callbacks. Its disable and destroy come after A's late update, at the end of the frame.
    EXPECT_EQ(calls, (Calls{"A.fixed", "B.fixed", "A.update", "A.late", "B.disable", "B.destroy"}));
    EXPECT_TRUE(kept->destroyed());
    EXPECT_EQ(kept->tagName, "B");  // plain fields stay readable through Keep
    EXPECT_EQ(h.world().findObject("B"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyCountsSimulationTime) {
    Harness h;
    auto& a = spawnRecorder(h, "A");
    Ref<Recorder> ref(a);
    destroy(a.object(), 1.0f);
    // A frame lasts 1/64 s here, so a delay of 1 s ends with frame 64: after 63 frames the
    // reference is still alive, and one more clears it.
    h.frames(63);
    EXPECT_TRUE(ref);
    h.frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ObjectDestroyedAtCreationNeverGetsItsFirstFrame) {
    struct SelfRemover : Behaviour {
        bool started = false;
        // The destruction is requested during creation, before any start could run.
        void onCreate() override { destroy(object()); }
        void onStart() override { started = true; }
    };
    Harness h;
    auto& s = h.spawn<SelfRemover>("Copy");
    Keep<SelfRemover> k(s);
    h.frames(2);
    EXPECT_FALSE(k->started);
    EXPECT_TRUE(k->destroyed());
}

TEST_F(LifecycleTest, FaultInACallbackIsLoggedAndTheFrameGoesOn) {
    struct Faulty : Behaviour {
        Ref<SceneObject> missing;
        // Using an empty Ref throws a fault, which the world logs with the class, the callback and
        // the object name.
        void onUpdate() override { missing->setActive(false); }
    };
    Harness h;
    h.spawn<Faulty>("Bad");
    spawnRecorder(h, "After");
    h.frames(1);
    EXPECT_TRUE(Log::contains("fault: missing reference: reference is not set in Faulty.onUpdate on Bad"));
    // "After" was spawned after the faulty object, so it updates later in the same phase; its
    // entry shows that the phase was not cut short.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "After.update"), calls.end());
}

TEST_F(LifecycleTest, NonFaultExceptionIsLoggedAsErrorAndTheFrameGoesOn) {
    struct Buggy : Behaviour {
        void onUpdate() override { throw std::logic_error("boom"); }
    };
    Harness h;
    h.spawn<Buggy>("Bug");
    // An exception that is not a Fault is logged as an error. The expected count is given before
    // the frame that logs it.
    h.expectErrors(1);
    h.frames(1);
    EXPECT_TRUE(Log::contains("error: boom in Buggy.onUpdate on Bug"));
}

TEST_F(LifecycleTest, TimeScaleZeroFreezesPhysicsStepsButNotUpdates) {
    Harness h;
    spawnRecorder(h, "A");
    h.frames(1);
    calls.clear();
    Time::setScale(0);
    h.frames(2);
    EXPECT_EQ(calls, (Calls{"A.update", "A.late", "A.update", "A.late"}));
    // Only the first frame, run at normal scale, moved the simulation clock; the two frames at
    // scale zero added nothing.
    EXPECT_FLOAT_EQ(Time::sinceStart(), 1.f / 64);
}

TEST_F(LifecycleTest, TwoPhysicsStepsPerFrameWhenTheFrameIsTwiceTheStep) {
    Harness h(Harness::Options{.frame = 1.0 / 32, .world = {.physicsStep = 1.0 / 64}});
    struct StepTimer : Behaviour {
        std::vector<float> deltas;
        void onFixedUpdate() override { deltas.push_back(Time::delta()); }
        void onUpdate() override { deltas.push_back(Time::delta()); }
    };
    auto& s = h.spawn<StepTimer>("T");
    h.frames(1);
    // A frame of 1/32 s holds two steps of 1/64 s. Time::delta() gives the step length inside a
    // fixed update and the frame length inside an update, so both steps come first with 1/64.
    EXPECT_EQ(s.deltas, (std::vector<float>{1.f / 64, 1.f / 64, 1.f / 32}));
}

TEST_F(LifecycleTest, AnUnloadingSceneSwitchesEverythingOffBeforeDestroyingAnything) {
    // A control let go as its scene goes tells objects of the same scene, which
    // must still be there: every onDisable runs before the first onDestroy,
    // children before parents as in a destroy.
    Harness h;
    Scenes::define("Level", [](World& w) {
        auto& first = w.createObject("First");
        // Each object is switched off while its recorder is added, so that the tag is set before
        // onCreate runs on activation.
        first.setActive(false);
        first.add<Recorder>().tagName = "First";
        first.setActive(true);
        auto& child = w.createObject("Child", &first.transform());
        child.setActive(false);
        child.add<Recorder>().tagName = "Child";
        child.setActive(true);
        auto& second = w.createObject("Second");
        second.setActive(false);
        second.add<Recorder>().tagName = "Second";
        second.setActive(true);
        return success();
    });
    Scenes::define("Menu", [](World&) { return success(); });
    h.load("Level");
    calls.clear();
    h.load("Menu");
    EXPECT_EQ(calls, (Calls{"Child.disable", "First.disable", "Second.disable", "Child.destroy", "First.destroy",
                            "Second.destroy"}));
}
