// Frame cost (logic + physics) of machine levels, headless on the fixed
// clock: the level is set up by a play script, then frames are timed.
#include <benchmark/benchmark.h>

#include "BenchLevel.h"

using namespace plat;

namespace {
using bench::Level;

// The dump truck under full throttle on its test site.
void BM_TruckDrivingLevel(benchmark::State& state) {
    Level level(R"(start
pref set FirstModeC_LevelChoice int 1
load TestTruck
frames 2
wait 6
click UI/MainCanvas/ObjectivePanel/Dialog/OkBtn
call ActiveLevel.ActiveNext
wait 1
press UI/MainCanvas/Controls/TruckControls/Truck/Drive/Accelerate
wait 1
)");
    for (auto _ : state) level.h.world().frame();
}
BENCHMARK(BM_TruckDrivingLevel)->Unit(benchmark::kMicrosecond);

// A crane hook carrying a steel bar on its hinge across the site.
void BM_CraneCarryingBarLevel(benchmark::State& state) {
    Level level(R"(start
pref set FirstModeC_LevelChoice int 1
load TestBars
frames 1
set SteelBarTestHook.go 0
set SteelBarTestHook.goalX 0
set SteelBarTestHook.goalY 0.8
set SteelBarTestHook.goalZ 0
until GamePlayScript.SteelBarConnect == true timeout 5
set SteelBarTestHook.goalY 6
wait 1
set SteelBarTestHook.goalX 40
)");
    for (auto _ : state) level.h.world().frame();
}
BENCHMARK(BM_CraneCarryingBarLevel)->Unit(benchmark::kMicrosecond);

// From the load request to the first frame of "GamePlay" with its level template.
void BM_GamePlayLevelLoad(benchmark::State& state) {
    Level level("start\npref set FirstModeC_LevelChoice int 1\n");
    for (auto _ : state) {
        level.h.world().requestLoad("GamePlay", false);
        level.h.world().frame();
    }
}
BENCHMARK(BM_GamePlayLevelLoad)->Unit(benchmark::kMillisecond);
}  // namespace
