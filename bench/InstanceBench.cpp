// Prefab instancing: a prefab of 2,000 nested objects (each a box with a
// renderer, a box collider and a behaviour) cloned into the running scene,
// then destroyed; only the clone is timed. Warm clones reuse the parsed and
// planned file, as a game spawning one prefab again and again does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "platform/data/Assets.h"
#include "platform/data/SceneLoader.h"
#include "platform/data/Template.h"
#include "platform/testing/Harness.h"
#include "platform/world/World.h"

using namespace plat;

namespace {

// 40 groups of 49 parts under one root: 2,001 objects.
std::filesystem::path writePrefab() {
    auto root = std::filesystem::temp_directory_path() / "gb-instance-bench";
    std::filesystem::create_directories(root / "prefabs");
    std::ofstream f(root / "prefabs" / "block.json");
    auto part = [&](const std::string& name, float x, float y, float z) {
        f << R"({"name": ")" << name << R"(", "position": [)" << x << "," << y << "," << z
          << R"(], "components": [{"type": "MeshRenderer", "shape": "box", "color": "#C8A064"},)"
          << R"({"type": "BoxCollider", "size": [1, 1, 1]}, {"type": "CameraShake"}])";
    };
    f << R"({"format": 1, "name": "Block", "children": [)";
    for (int g = 0; g < 40; ++g) {
        if (g) f << ",";
        part("Group" + std::to_string(g), static_cast<float>(g) * 2.f, 0, 0);
        f << R"(, "children": [)";
        for (int i = 0; i < 49; ++i) {
            if (i) f << ",";
            part("Part" + std::to_string(i), 0, static_cast<float>(i % 7), static_cast<float>(i / 7));
            f << "}";
        }
        f << "]}";
    }
    f << "]}\n";
    return root;
}

void BM_InstantiatePrefab2000(benchmark::State& state) {
    testing::Harness h;
    auto lib = Assets::create(writePrefab());
    Assets::setCurrent(lib);
    SceneLoader::install(lib);
    Template block(lib, "prefabs/block.json");
    h.frames(1);
    std::size_t objects = 0;
    for (auto _ : state) {
        SceneObject& clone = instantiate(block, Vec3{0, 0, 0});
        state.PauseTiming();
        objects = clone.transform().childCount();
        h.world().destroy(clone);
        h.frames(1);
        state.ResumeTiming();
    }
    state.counters["groups"] = static_cast<double>(objects);
}
BENCHMARK(BM_InstantiatePrefab2000)->Unit(benchmark::kMillisecond);

// The first clone of a prefab: the file is read, parsed and planned as well.
void BM_InstantiatePrefab2000Cold(benchmark::State& state) {
    testing::Harness h;
    auto root = writePrefab();
    h.frames(1);
    for (auto _ : state) {
        state.PauseTiming();
        auto lib = Assets::create(root);
        Assets::setCurrent(lib);
        Template block(lib, "prefabs/block.json");
        state.ResumeTiming();
        SceneObject& clone = instantiate(block, Vec3{0, 0, 0});
        state.PauseTiming();
        h.world().destroy(clone);
        h.frames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstantiatePrefab2000Cold)->Unit(benchmark::kMillisecond);

}  // namespace
