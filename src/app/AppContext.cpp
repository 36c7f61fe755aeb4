/*
 * Gathers what a run needs before it starts and settles the saved progress when it ends.
 * prepareApp resolves the folders, reads the app description, opens the settings store, fills in
 * the services and makes the asset library current; the first step that reports a failure ends it
 * with that error. The resulting AppContext goes to finishSaving at the end, which commits the
 * store and lets unwritten changes alter the exit code.
 */
#include "app/AppContext.h"

#include <cstdlib>
#include <iostream>
#include <system_error>

#include "app/FreshData.h"
#include "platform/core/Log.h"
#include "platform/data/SceneLoader.h"
#include "platform/services/CurlWeb.h"
#include "platform/services/FileAnalytics.h"
#include "platform/services/Files.h"
#include "platform/services/SqliteSettingsStore.h"
#include "platform/services/SystemNetwork.h"
#include "platform/services/SystemShell.h"

namespace app {
namespace fs = std::filesystem;

namespace {
// The option wins, then a GB_ASSETS that is set and not empty, then the path built in.
fs::path assetsDir(const AppOptions& o) {
    if (!o.assets.empty()) return o.assets;
    if (const char* env = std::getenv("GB_ASSETS"); env && *env) return env;
    return GB_SOURCE_ASSETS;
}

}  // namespace

plat::Result<AppContext> prepareApp(const AppOptions& o, bool headless) {
    using R = plat::Result<AppContext>;
    AppContext c;
    c.assets = assetsDir(o);
    c.data = o.dataDir.empty() ? plat::Files::defaultDataDir() : fs::path(o.dataDir);
    std::error_code ec;
    // Wiping has to come before the store is opened, or it would delete files in use.
    if (o.freshData) {
        if (auto st = wipeGameData(c.data); !st) return R::failure(st.error());
    }
    // Passing ec makes a failure here set a code instead of throwing.
    fs::create_directories(c.data, ec);

    auto info = plat::AppInfo::load(c.assets / "config" / "app.json");
    if (!info) return R::failure(info.error());
    c.info = info.value();
    auto store = plat::SqliteSettingsStore::open(c.data);
    if (!store) return R::failure(store.error());
    c.notice = store.value()->notice();
    if (!c.notice.empty()) plat::log(c.notice);

    c.store = std::move(store.value());
    c.services.settings = c.store;
    auto files = std::make_shared<plat::Files>(c.data);
    c.services.files = files;
    c.services.analytics = std::make_shared<plat::FileAnalytics>(*files);
    c.services.shell = std::make_shared<plat::SystemShell>(headless);
    c.services.app = std::make_shared<plat::AppInfo>(c.info);
    // Headless runs keep the simulated connection (NetworkSimulation), so play scripts decide it.
    auto web = std::make_shared<plat::CurlWeb>();
    c.services.web = web;
    if (!headless) c.services.net = std::make_shared<plat::SystemNetwork>(web);

    c.library = plat::Assets::create(c.assets);
    // Overlays go in before the library is made current, so a bad one returns before the global
    // state changes.
    for (const auto& dir : o.assetsOverlays)
        if (auto st = c.library->addOverlay(dir); !st) return R::failure(st.error());
    plat::Assets::setCurrent(c.library);
    plat::SceneLoader::install(c.library);
    c.library->layers();  // names for scene files, collision groups and ray masks
    c.startScene = o.scene.empty() ? c.info.startScene : o.scene;
    return R(std::move(c));
}

int finishSaving(AppContext& c, int code) {
    if (!c.store) return code;
    c.store->commit();
    if (c.store->pending() == 0) return code;
    std::cerr << "groundbreak: " << c.store->pending() << " changes to the saved progress were not written ("
              << c.store->trouble() << ")\n";
    // Only codes 0 and 1 give way to kExitUnsaved; any other, such as 2, is kept so the earlier
    // failure stays visible.
    return code == 0 || code == 1 ? kExitUnsaved : code;
}

}  // namespace app
