#pragma once
#include <filesystem>
#include <string>

#include "platform/core/Result.h"

namespace plat {

// Who the running app is, from assets/config/app.json:
//   {"format": 1, "identifier": "...", "companyName": "...", "deviceModel": "...", "version": "..."}
// identifier and companyName are required; deviceModel and version may be left
// out (empty). Any error names the file and what was expected.
struct AppInfo {
    std::string identifier, companyName, deviceModel, version;

    static Result<AppInfo> load(const std::filesystem::path& appJson);
};

}  // namespace plat
