#include "app/HeadlessApp.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/ProcessStatic.h"
#include "platform/data/Assets.h"
#include "platform/data/SceneLoader.h"
#include "platform/data/ScriptRunner.h"
#include "platform/input/InputSystem.h"
#include "platform/services/AppInfo.h"
#include "platform/services/FileAnalytics.h"
#include "platform/services/Files.h"
#include "platform/services/SqliteSettingsStore.h"
#include "platform/services/SystemShell.h"
#include "platform/ui/UiDriver.h"
#include "platform/world/World.h"

namespace app {
namespace fs = std::filesystem;

namespace {
fs::path assetsDir(const AppOptions& o) {
    if (!o.assets.empty()) return o.assets;
    if (const char* env = std::getenv("GB_ASSETS"); env && *env) return env;
    return GB_SOURCE_ASSETS;
}

// --fresh-data deletes a whole folder: refuse the obvious accidents.
bool safeToWipe(const fs::path& dir) {
    fs::path abs = fs::weakly_canonical(fs::absolute(dir));
    if (abs.empty() || abs == abs.root_path()) return false;
    if (const char* home = std::getenv("HOME"); home && fs::weakly_canonical(home) == abs) return false;
    return true;
}
}  // namespace

int runHeadless(const AppOptions& o) {
    plat::Log::setEcho(true);
    fs::path assets = assetsDir(o);
    fs::path data = o.dataDir.empty() ? plat::Files::defaultDataDir() : fs::path(o.dataDir);
    std::error_code ec;
    if (o.freshData) {
        if (!safeToWipe(data)) {
            std::cerr << "groundbreak: refusing to delete " << data << " for --fresh-data\n";
            return 2;
        }
        fs::remove_all(data, ec);
        if (ec) {
            std::cerr << "groundbreak: cannot delete " << data << ": " << ec.message() << "\n";
            return 2;
        }
    }
    fs::create_directories(data, ec);

    auto info = plat::AppInfo::load(assets / "config" / "app.json");
    if (!info) {
        std::cerr << "groundbreak: " << info.error() << "\n";
        return 2;
    }
    auto store = plat::SqliteSettingsStore::open(data);
    if (!store) {
        std::cerr << "groundbreak: " << store.error() << "\n";
        return 2;
    }
    if (!store.value()->notice().empty()) plat::log(store.value()->notice());

    plat::Services services;
    services.settings = std::move(store.value());
    auto files = std::make_shared<plat::Files>(data);
    services.files = files;
    services.analytics = std::make_shared<plat::FileAnalytics>(*files);
    services.shell = std::make_shared<plat::SystemShell>(/*headless=*/true);
    services.app = std::make_shared<plat::AppInfo>(info.value());

    double dt = o.fixedDt.value_or(1.0 / 64);
    plat::WorldOptions wo;
    wo.physicsStep = dt;
    wo.seed = o.seed;
    plat::World world(services, std::make_unique<plat::FixedClock>(dt), wo);
    plat::InputSystem::of(world);
    plat::UiDriver::of(world);

    auto lib = plat::Assets::create(assets);
    plat::Assets::setCurrent(lib);
    plat::SceneLoader::install(lib);
    std::string start = o.scene.empty() ? info.value().startScene : o.scene;

    if (!o.script.empty()) {
        std::ifstream in(o.script, std::ios::binary);
        if (!in) {
            std::cout << o.script << ": cannot be read\n0 passed, 0 failed\n";
            return 2;
        }
        std::stringstream text;
        text << in.rdbuf();
        plat::ScriptRunner::Options ro;
        ro.file = o.script;
        ro.startScene = start;
        plat::ScriptRunner runner(world, lib, std::cout, ro);
        return runner.runText(text.str());
    }

    if (start.empty() || !world.loadNow(start)) {
        std::cerr << "groundbreak: start scene \"" << start << "\" did not load\n";
        return 2;
    }
    long long frames = o.seconds ? static_cast<long long>(std::ceil(*o.seconds / dt - 1e-9)) : -1;
    for (long long i = 0; frames < 0 || i < frames; ++i) {
        world.frame();
        if (services.shell->quitRequested()) break;
    }
    return 0;
}

}  // namespace app
