/*
 * Checks callLater, which runs a member function once after a delay in scaled time. The tests
 * queue calls to Op, step the Harness and count how often it ran. Requests add up instead of
 * replacing one another, and they end when the component is destroyed.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/testing/Harness.h"
#include "platform/time/Time.h"

using namespace plat;
using plat::testing::Harness;

namespace {
struct Caller : Behaviour {
    int calls = 0;
    float at = -1;
    void Op() {
        ++calls;
        at = Time::sinceStart();
    }
};
}  // namespace

TEST(DelayedCallTest, RunsAfterItsDelayEvenWhenDisabledOrInactive) {
    struct Case {
        const char* what;
        void (*before)(Caller&);
    };
    for (auto c : {Case{"plain", [](Caller&) {}}, Case{"disabled", [](Caller& x) { x.setEnabled(false); }},
                   Case{"inactive", [](Caller& x) { x.object().setActive(false); }}}) {
        Harness h;
        auto& caller = h.spawn<Caller>("C");
        caller.callLater(&Caller::Op, 3.0f, "Op");
        // The change comes after the request, so it is a call already pending that has to survive
        // it.
        c.before(caller);
        h.frames(191);  // 2.984 s
        EXPECT_EQ(caller.calls, 0) << c.what;
        // Frame 192 is the first to reach the delay: 192 / 64 = 3.0 s, which is the time Op
        // records.
        h.runFor(0.02);
        EXPECT_EQ(caller.calls, 1) << c.what;
        EXPECT_FLOAT_EQ(caller.at, 3.0f) << c.what;
    }
}

TEST(DelayedCallTest, ASecondRequestRunsAsWellAndDestroyingTheComponentDropsThem) {
    Harness h;
    auto& caller = h.spawn<Caller>("C");
    caller.callLater(&Caller::Op, 1.0f);
    caller.callLater(&Caller::Op, 1.0f);
    h.runFor(1.0);
    EXPECT_EQ(caller.calls, 2);

    // Keep lets the count be read after destroy; it must still be 2, without the third request.
    Keep<Caller> kept(caller);
    caller.callLater(&Caller::Op, 1.0f);
    destroy(caller);
    h.runFor(2.0);
    EXPECT_EQ(kept->calls, 2);
}

TEST(DelayedCallTest, StandsStillWhilePaused) {
    Harness h;
    auto& caller = h.spawn<Caller>("C");
    caller.callLater(&Caller::Op, 0.5f);
    Time::setScale(0);
    h.runFor(5.0);
    EXPECT_EQ(caller.calls, 0);
    // The pause used up none of the delay, so the full 0.5 s is still to run.
    Time::setScale(1);
    h.runFor(0.5);
    EXPECT_EQ(caller.calls, 1);
}
