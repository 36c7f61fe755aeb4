#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Result.h"

namespace plat {

// Who the running app is, from assets/config/app.json:
//   {"format": 1, "identifier": "...", "companyName": "...", "deviceModel": "...", "version": "...",
//    "startScene": "Start", "privacyUrl": "https://...", "storeUrl": "https://..."}
// identifier and companyName are required; the others may be left out (empty). Any error names the file and what was
// expected. privacyUrl and storeUrl must be https addresses.
struct AppInfo {
    std::string identifier, companyName, deviceModel, version;
    std::string startScene;  // the first scene the program loads
    std::string privacyUrl;
    std::string storeUrl;  // the app store's host; its app and developer pages live below it

    static constexpr std::size_t kMaxFileBytes = 1u << 20;

    static Result<AppInfo> load(const std::filesystem::path& appJson);
    // The text of app.json; `file` names it in errors.
    static Result<AppInfo> parse(std::string_view text, const std::string& file);
};

}  // namespace plat
