/*
 * Checks coroutines started with startRoutine: when the different waits resume, and what ends a
 * routine early. Host's routines append to marks, so the list shows which code ran and in what
 * order. The Harness steps 1/64 s per frame, and waits in seconds count scaled time. A routine
 * belongs to the component that started it, which need not be the one whose code it runs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/testing/Harness.h"
#include "platform/time/Time.h"

using namespace plat;
using plat::testing::Harness;

namespace {
struct Host : Behaviour {
    std::vector<int> marks;
    // Left unset on purpose of the fault test: using it in faultAfterOneFrame raises the fault.
    Ref<SceneObject> missing;

    // The mark comes after the wait, so a routine ended early leaves no trace in marks.
    Routine<> waitThenMark(float s, int mark) {
        co_await seconds(s);
        marks.push_back(mark);
    }
    // Marks before it waits, so the first mark is made inside startRoutine and n marks need only n
    // - 1 further frames.
    Routine<> everyFrame(int n) {
        for (int i = 0; i < n; ++i) {
            marks.push_back(Time::frameCount());
            co_await nextFrame();
        }
    }
    Routine<> faultAfterOneFrame() {
        marks.push_back(1);
        co_await nextFrame();
        missing->setActive(true);
        marks.push_back(2);
    }
    Routine<int> child() {
        co_await seconds(0.5f);
        co_return 42;
    }
    Routine<> parent() {
        // The parent stays suspended until the child's co_return, then receives its value.
        int v = co_await child();
        marks.push_back(v);
    }
    Routine<> physicsWaits() {
        co_await nextPhysicsStep();
        marks.push_back(Time::inPhysicsStep() ? 1 : 0);
    }
};
}  // namespace

TEST(RoutineTest, SecondsWaitResumesInTheFirstFrameThatReachesIt) {
    Harness h;
    auto& host = h.spawn<Host>("Host");
    host.startRoutine(host.waitThenMark(1.0f, 7));
    // 63 / 64 = 0.984 s, one frame short of the wait.
    h.frames(63);
    EXPECT_TRUE(host.marks.empty());
    h.frames(1);  // 64 frames of 1/64 s = exactly 1 s
    EXPECT_EQ(host.marks, std::vector<int>{7});
}

TEST(RoutineTest, ATinyWaitResumesNextFrameAndRunsSynchronouslyUntilTheFirstWait) {
    Harness h;
    auto& host = h.spawn<Host>("Host");
    host.startRoutine(host.everyFrame(3));
    EXPECT_EQ(host.marks, std::vector<int>{0});  // ran at once, before any frame
    h.frames(3);
    // Frames 1 and 2 add a mark; the third resumes the routine only to leave the loop.
    EXPECT_EQ(host.marks, (std::vector<int>{0, 1, 2}));
}

TEST(RoutineTest, SurvivesDisableButEndsOnDeactivateAndOnStopAll) {
    Harness h;
    auto& host = h.spawn<Host>("Host");
    host.startRoutine(host.waitThenMark(0.5f, 1));
    host.setEnabled(false);
    h.runFor(0.5);
    EXPECT_EQ(host.marks, std::vector<int>{1});

    host.setEnabled(true);
    host.startRoutine(host.waitThenMark(0.5f, 2));
    // Off and on again with no frame between: deactivating ends the routine at once, and
    // reactivating does not bring it back.
    host.object().setActive(false);
    host.object().setActive(true);
    h.runFor(1.0);
    EXPECT_EQ(host.marks, std::vector<int>{1});

    host.startRoutine(host.waitThenMark(0.5f, 3));
    host.stopAllRoutines();
    h.runFor(1.0);
    EXPECT_EQ(host.marks, std::vector<int>{1});
    // Ended routines also leave the world's count; they are not merely kept from marking.
    EXPECT_EQ(h.world().runningRoutines(), 0);
}

TEST(RoutineTest, AFaultEndsOnlyThatRoutine) {
    Harness h;
    auto& host = h.spawn<Host>("Host");
    // The name given here is the one that appears in the logged fault.
    host.startRoutine(host.faultAfterOneFrame(), "faultAfterOneFrame");
    // Started after the faulting routine on the same host, and has to reach its mark at 0.25 s all
    // the same.
    host.startRoutine(host.waitThenMark(0.25f, 9));
    h.runFor(0.5);
    EXPECT_EQ(host.marks, (std::vector<int>{1, 9}));
    EXPECT_TRUE(Log::contains("fault: missing reference: reference is not set in Host.faultAfterOneFrame on Host"));
}

TEST(RoutineTest, NestedRoutineReturnsItsValue) {
    Harness h;
    auto& host = h.spawn<Host>("Host");
    host.startRoutine(host.parent());
    // Exactly the child's wait, 32 frames, so the parent must resume in the frame in which the
    // child returns.
    h.runFor(0.5);
    EXPECT_EQ(host.marks, std::vector<int>{42});
}

TEST(RoutineTest, PhysicsStepWaitResumesInsideThePhysicsPhase) {
    Harness h;
    auto& host = h.spawn<Host>("Host");
    host.startRoutine(host.physicsWaits());
    h.frames(1);
    EXPECT_EQ(host.marks, std::vector<int>{1});
}

TEST(RoutineTest, TimeScaleZeroFreezesRoutines) {
    Harness h;
    auto& host = h.spawn<Host>("Host");
    host.startRoutine(host.waitThenMark(0.25f, 5));
    // Set before any frame runs, so the whole 0.25 s is still due once the scale is back at 1.
    Time::setScale(0);
    h.runFor(2.0);
    EXPECT_TRUE(host.marks.empty());
    Time::setScale(1);
    h.runFor(0.25);
    EXPECT_EQ(host.marks, std::vector<int>{5});
}

TEST(RoutineTest, RoutineStartedOnAnotherObjectBelongsToThatObject) {
    Harness h;
    auto& code = h.spawn<Host>("Code");
    auto& runner = h.spawn<Host>("Runner");
    // Code's member routine, owned by Runner: deactivating Runner ends it.
    runner.startRoutine(code.waitThenMark(0.5f, 1));
    // Code is inactive while its function runs, but Runner owns the routine, so the mark still
    // arrives.
    code.object().setActive(false);
    h.runFor(0.5);
    EXPECT_EQ(code.marks, std::vector<int>{1});
    code.object().setActive(true);
    runner.startRoutine(code.waitThenMark(0.5f, 2));
    runner.object().setActive(false);
    h.runFor(1.0);
    EXPECT_EQ(code.marks, std::vector<int>{1});
}

TEST(RoutineTest, DestroyingTheOwnerEndsItsRoutines) {
    Harness h;
    auto& host = h.spawn<Host>("Host");
    // Keeps marks readable after the owner is destroyed.
    Keep<Host> kept(host);
    host.startRoutine(host.waitThenMark(0.5f, 1));
    destroy(host.object());
    h.runFor(1.0);
    EXPECT_TRUE(kept->marks.empty());
}
