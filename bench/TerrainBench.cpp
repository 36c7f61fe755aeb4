// The terrain tool's brush: one 8 x 8 stroke on a 129-sample height map, with
// and without the terrain collider taking the edit in (the physics step that
// follows, on a world holding only the terrain), and the frame cost of a
// digging level while the digger's bucket digs its bank.
#include <benchmark/benchmark.h>

#include "BenchLevel.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/testing/Harness.h"
#include "terrain/TerrainTool.h"

using namespace plat;
using bench::Level;
using plat::testing::Harness;

namespace {
constexpr float kStep = 1.f / 64;

struct Yard {
    Harness h;
    Terrain* terrain = nullptr;
    game::TerrainTool* tool = nullptr;
    Yard() {
        auto data = std::make_shared<TerrainData>(129, Vec3{32, 10, 32});
        data->setHeights(0, 0, TerrainData::Patch(129, std::vector<float>(129, 0.5f)));
        auto& ground = h.object("Ground");
        terrain = &ground.add<Terrain>();
        terrain->data = data;
        ground.add<TerrainCollider>().setData(data);
        tool = &h.object("Tool").add<game::TerrainTool>();
        tool->setEnabled(false);  // driven by hand
        tool->areaOfEffectSize = 8;
        h.frames(2);
    }
};

// Lowering and raising in turn keeps the samples in range for any number of strokes.
void BM_TerrainBrush8x8(benchmark::State& state) {
    Yard y;
    auto& physics = PhysicsWorld::of(y.h.world());
    bool down = true;
    for (auto _ : state) {
        if (down)
            y.tool->LowerTerrain(*y.terrain, {16, 6, 16}, 1.f);
        else
            y.tool->RaiseTerrain(*y.terrain, {16, 6, 16}, 1.f);
        down = !down;
        physics.physicsStep(kStep);
    }
}
BENCHMARK(BM_TerrainBrush8x8)->Unit(benchmark::kMicrosecond);

void BM_TerrainBrush8x8EditOnly(benchmark::State& state) {
    Yard y;
    bool down = true;
    for (auto _ : state) {
        if (down)
            y.tool->LowerTerrain(*y.terrain, {16, 6, 16}, 1.f);
        else
            y.tool->RaiseTerrain(*y.terrain, {16, 6, 16}, 1.f);
        down = !down;
    }
}
BENCHMARK(BM_TerrainBrush8x8EditOnly)->Unit(benchmark::kMicrosecond);

// A frame of the digging level while the bucket is in the bank and the tool
// lowers the yard every frame (the bar kept from filling, the dig kept shallow).
void BM_DiggingLevel(benchmark::State& state) {
    Level level(R"(start
pref set FirstModeC_LevelChoice int 1
pref set MachineYardC_LevelChoice int 1
load TestSelection
set ChoicemodeSelection.instance "@Selection:ChoicemodeSelection"
set ChoicemodeSelection.choiceModeName "MachineYard"
set ChoicemodeSelection.ischoicemode true
load TestTerrainDig
frames 2
wait 6
click UI/MainCanvas/ObjectivePanel/Dialog/OkBtn
call ActiveLevel.ActiveNext
wait 2
set TerrainTool.fillerVal 0
set TerrainTool.effectIncrement 0.0001
slider UI/MainCanvas/Controls/DiggerControls/Digger/Boom -1
until TerrainTool.isTerrain == true timeout 4
wait 0.5
)");
    for (auto _ : state) level.h.world().frame();
}
BENCHMARK(BM_DiggingLevel)->Unit(benchmark::kMicrosecond);
}  // namespace
