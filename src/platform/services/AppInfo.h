#pragma once
#include <filesystem>
#include <string>

#include "platform/core/Result.h"

namespace plat {

// Who the running app is, from assets/config/app.json:
//   {"format": 1, "identifier": "...", "companyName": "...", "deviceModel": "...", "version": "...",
//    "startScene": "Start", "privacyUrl": "https://..."}
// identifier and companyName are required; the others may be left out (empty). Any error names the file and what was expected.
struct AppInfo {
    std::string identifier, companyName, deviceModel, version;
    std::string startScene;  // the first scene the program loads
    std::string privacyUrl;

    static Result<AppInfo> load(const std::filesystem::path& appJson);
};

}  // namespace plat
