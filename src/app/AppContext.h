#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "platform/core/Result.h"
#include "platform/data/Assets.h"
#include "platform/services/AppInfo.h"
#include "platform/services/Services.h"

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
};

// Errors (unreadable app.json, a data folder that cannot be used) come back as text.
plat::Result<AppContext> prepareApp(const AppOptions& options, bool headless);

}  // namespace app
