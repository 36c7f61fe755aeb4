/*
 * Sends simulated pings through CheckInternetPing_ZT and checks the single answer each accepted
 * request gets. The answer carries a success flag and the measured time, and it also updates a
 * static flag that the mode screen reads. One request runs at a time, and a ping that stays silent
 * is ended by a time-out counted in scaled frame time.
 */
#include "monetise/CheckInternetPing_ZT.h"

#include <gtest/gtest.h>

#include "frontend/ChoicemodeSelection.h"
#include "platform/services/SimulatedNetwork.h"
#include "platform/testing/Harness.h"
#include "platform/time/Time.h"

using namespace game;
using namespace plat;
using plat::testing::Harness;

namespace {
// Records what a check reports. The callback keeps a pointer to this object, so it must stay alive
// and in place until the answer has come.
struct Answer {
    int calls = 0;
    bool ok = false;
    int ms = 0;
    CheckInternetPing_ZT::Callback callback() {
        return [this](bool o, int m) {
            ++calls;
            ok = o;
            ms = m;
        };
    }
};
}  // namespace

TEST(CheckInternetPing_ZT, OkOnlyUnder120Milliseconds) {
    // 119 and 120 sit on either side of the limit, which is itself a failure.
    const std::pair<int, bool> cases[] = {{0, true}, {40, true}, {119, true}, {120, false}, {500, false}};
    for (auto [ms, ok] : cases) {
        Harness h;
        NetworkSimulation::pingMs = ms;
        auto& check = h.spawn<CheckInternetPing_ZT>("Check");
        Answer a;
        check.CheckInternetConnection(a.callback());
        h.frames(1);
        EXPECT_EQ(a.calls, 1) << ms;
        EXPECT_EQ(a.ok, ok) << ms;
        EXPECT_EQ(a.ms, ms);
        EXPECT_FALSE(check.busy);
    }
}

TEST(CheckInternetPing_ZT, ARequestWhileBusyIsDropped) {
    Harness h;
    NetworkSimulation::pingMs = -1;  // never answers
    auto& check = h.spawn<CheckInternetPing_ZT>("Check");
    Answer first, second;
    check.CheckInternetConnection(first.callback());
    check.CheckInternetConnection(second.callback());
    // Two seconds outlast the time-out, which frees the first request with a failure. The second
    // is not queued, so it gets no call even then.
    h.runFor(2);
    EXPECT_EQ(first.calls, 1);
    EXPECT_FALSE(first.ok);
    EXPECT_EQ(second.calls, 0);
    EXPECT_EQ(*NetworkSimulation::pings, 1);
    EXPECT_EQ(check.tempTime, 0);
}

// Scaled time adds up to 0.5 s before the pause and 0.6 s after it, which is enough to time out.
// The 5 s spent at scale 0 add nothing.
TEST(CheckInternetPing_ZT, TheTimeOutCountsFrameTimeSoAPauseHoldsIt) {
    Harness h;
    NetworkSimulation::pingMs = -1;
    auto& check = h.spawn<CheckInternetPing_ZT>("Check");
    Answer a;
    check.CheckInternetConnection(a.callback());
    h.runFor(0.5);
    Time::setScale(0);
    h.runFor(5);
    EXPECT_EQ(a.calls, 0) << "paused: the time-out does not advance";
    EXPECT_TRUE(check.busy);
    Time::setScale(1);
    h.runFor(0.6);
    EXPECT_EQ(a.calls, 1);
    EXPECT_FALSE(a.ok);
    // A time-out reports -1 as its time, so it cannot be taken for a real measurement.
    EXPECT_EQ(a.ms, -1);
}

// A later instance does not take over the static reference, so callers keep reaching the one that
// may hold a running request.
TEST(CheckInternetPing_ZT, TheFirstInstanceStays) {
    Harness h;
    auto& first = h.spawn<CheckInternetPing_ZT>("First");
    h.spawn<CheckInternetPing_ZT>("Second");
    EXPECT_EQ(CheckInternetPing_ZT::_instance.get().get(), &first);
}

TEST(CheckInternetPing_ZT, EachAnswerSetsTheModeScreensReachabilityFlag) {
    Harness h;
    auto& check = h.spawn<CheckInternetPing_ZT>("Check");
    EXPECT_FALSE(*ChoicemodeSelection::networkReachable);
    // An empty callback is accepted, and the flag is still updated.
    check.CheckInternetConnection({});
    h.frames(1);
    EXPECT_TRUE(*ChoicemodeSelection::networkReachable);
    NetworkSimulation::pingMs = 300;
    check.CheckInternetConnection({});
    h.frames(1);
    EXPECT_FALSE(*ChoicemodeSelection::networkReachable);
}
