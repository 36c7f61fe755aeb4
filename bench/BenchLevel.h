#pragma once
// A level for frame benchmarks: the shipped assets with the test sites beside
// them, brought to the moment to time by a play script run headless.
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/data/Assets.h"
#include "platform/data/SceneLoader.h"
#include "platform/script/ScriptRunner.h"
#include "platform/testing/Harness.h"

namespace bench {

struct Level {
    plat::testing::Harness h;
    std::shared_ptr<plat::Assets> lib = plat::Assets::create(GB_SOURCE_ASSETS);
    explicit Level(const std::string& setup) {
        if (auto st = lib->addOverlay(GB_FIXTURE_ASSETS); !st) throw std::runtime_error(st.error());  // test sites
        plat::Assets::setCurrent(lib);
        plat::SceneLoader::install(lib);
        lib->layers();
        std::ostringstream out;
        plat::ScriptRunner::Options o;
        o.file = "bench";
        o.startScene = "Start";
        plat::ScriptRunner runner(h.world(), lib, out, o);
        if (runner.runText(setup) != 0) throw std::runtime_error("level setup failed:\n" + out.str());
    }
};

}  // namespace bench
