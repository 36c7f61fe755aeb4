#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "platform/core/Result.h"
#include "platform/data/Assets.h"
#include "platform/services/AppInfo.h"
#include "platform/services/Services.h"
#include "platform/services/SqliteSettingsStore.h"

namespace app {

// What both the window and the headless runs start from: the data and asset
// folders, the real services (settings store, analytics file, shell) and the
// asset library with the scene-file source installed.
struct AppContext {
    std::filesystem::path assets;
    std::filesystem::path data;
    plat::AppInfo info;
    plat::Services services;
    std::shared_ptr<plat::Assets> library;
    std::string startScene;
    // Shown to the player at start-up (a save that had to be moved aside), or empty.
    std::string notice;
    // The same store as services.settings, for what only the real save knows.
    std::shared_ptr<plat::SqliteSettingsStore> store;
};

// Errors (unreadable app.json, a data folder that cannot be used) come back as text.
plat::Result<AppContext> prepareApp(const AppOptions& options, bool headless);

// Exit code when a run ends with progress the save could not take.
constexpr int kExitUnsaved = 3;
// Commits what is left; when some of it cannot be written, says so on stderr and
// gives kExitUnsaved for a run that would otherwise end with 0 or 1.
int finishSaving(AppContext& c, int code);

}  // namespace app
