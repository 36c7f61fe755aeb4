// Frame cost (logic + physics) of machine levels, headless on the fixed
// clock: the level is set up by a play script, then frames are timed.
#include <benchmark/benchmark.h>

#include <sstream>

#include "platform/data/Assets.h"
#include "platform/data/SceneLoader.h"
#include "platform/script/ScriptRunner.h"
#include "platform/testing/Harness.h"

using namespace plat;
using plat::testing::Harness;

namespace {
struct Level {
    Harness h;
    std::shared_ptr<Assets> lib = Assets::create(GB_SOURCE_ASSETS);
    explicit Level(const std::string& setup) {
        if (auto st = lib->addOverlay(GB_FIXTURE_ASSETS); !st) throw std::runtime_error(st.error());  // test sites
        Assets::setCurrent(lib);
        SceneLoader::install(lib);
        lib->layers();
        std::ostringstream out;
        ScriptRunner::Options o;
        o.file = "bench";
        o.startScene = "Start";
        ScriptRunner runner(h.world(), lib, out, o);
        if (runner.runText(setup) != 0) throw std::runtime_error("level setup failed:\n" + out.str());
    }
};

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
