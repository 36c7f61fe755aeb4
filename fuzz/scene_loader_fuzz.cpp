// Scene files from untrusted bytes: the loader must refuse or build, never crash.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/data/Assets.h"
#include "platform/data/SceneLoader.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/world/Scene.h"
#include "platform/world/World.h"

namespace {
// The static builds the library on the first call and later inputs reuse it, so the files are
// written once per process. The process id in the folder name keeps parallel fuzzers apart.
std::shared_ptr<plat::Assets> assets() {
    static std::shared_ptr<plat::Assets> a = [] {
        auto root = std::filesystem::temp_directory_path() / ("gb-fuzz-assets-" + std::to_string(getpid()));
        // An ofstream does not create folders, so the parents are made first.
        auto put = [&](const std::string& rel, const std::string& text) {
            std::filesystem::create_directories((root / rel).parent_path());
            std::ofstream(root / rel) << text;
        };
        put("config/layers.json",
            R"({"format": 1, "layers": [{"index": 0, "name": "Default"}, {"index": 5, "name": "UI"}]})");
        put("audio/Beep.json", R"({"format": 1, "length": 0.5})");
        put("prefabs/box.json", R"({"format": 1, "name": "Box", "children": [{"name": "Lid"}],
            "components": [{"type": "AudioSource", "clip": "Beep"}]})");
        // This prefab names itself as its child, so an input that refers to it tests endless
        // nesting.
        put("prefabs/loop.json", R"({"format": 1, "children": [{"prefab": "prefabs/loop.json"}]})");
        return plat::Assets::create(root);
    }();
    return a;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The log outlives a single input; clearing it stops messages piling up over a long run.
    plat::Log::clear();
    plat::Services s;
    s.settings = std::make_shared<plat::MemorySettingsStore>();
    // Each input gets its own world and in-memory settings, so a result does not depend on earlier
    // inputs.
    plat::World world(s, std::make_unique<plat::FixedClock>(1.0 / 64));
    std::string text(reinterpret_cast<const char*>(data), size);
    auto lib = assets();
    // text is captured by reference and is valid only during this call; the next input defines
    // "Fuzz" again before loading it.
    plat::Scenes::define("Fuzz", [lib, &text](plat::World& w) {
        return plat::SceneLoader(lib).buildText(w, text, "fuzz.json", "Fuzz");
    });
    if (world.loadNow("Fuzz")) world.frame();
    return 0;
}
