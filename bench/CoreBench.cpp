// Frame cost of the engine core at scale: behaviour dispatch, waiting
// routines and running tweens. Figures are per frame; divide by the count for
// the per-item cost.
#include <benchmark/benchmark.h>

#include "platform/testing/Harness.h"
#include "platform/time/Tween.h"

using namespace plat;
using plat::testing::Harness;

namespace {
struct Counter : Behaviour {
    int n = 0;
    void onUpdate() override { ++n; }
};

// The wait of 1e6 seconds outlasts the run, so each routine stays suspended and the benchmark
// times the cost of waiting, not of resuming.
struct Waiter : Behaviour {
    Routine<> waitLong() { co_await seconds(1e6f); }
};

void BM_BehaviourDispatch(benchmark::State& state) {
    Harness h;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) h.spawn<Counter>("C");
    // Two untimed frames keep the first-frame work of the new objects out of the loop.
    h.frames(2);
    for (auto _ : state) h.world().frame();
    // kIsRate divides the dispatches by the elapsed seconds and kInvert flips that, leaving
    // seconds per behaviour: a 100 us frame over 1000 behaviours gives 1e-7, printed as 100n.
    state.counters["ns_per_behaviour"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BehaviourDispatch)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_WaitingRoutines(benchmark::State& state) {
    Harness h;
    auto& w = h.spawn<Waiter>("W");
    for (int i = 0; i < 10000; ++i) w.startRoutine(w.waitLong());
    h.frames(2);
    for (auto _ : state) h.world().frame();
}
BENCHMARK(BM_WaitingRoutines)->Unit(benchmark::kMicrosecond);

void BM_RunningTweens(benchmark::State& state) {
    Harness h;
    auto& o = h.object("Owner");
    float sink = 0;
    // None of the tweens nears its end, so the number running stays 10000; the callback feeds
    // sink, which DoNotOptimize later keeps alive.
    for (int i = 0; i < 10000; ++i) tweenValue(o, 0.f, 1.f, 1e6f).onUpdate([&sink](float v) { sink += v; });
    h.frames(2);
    for (auto _ : state) h.world().frame();
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_RunningTweens)->Unit(benchmark::kMicrosecond);
}  // namespace
