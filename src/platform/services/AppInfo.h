#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Result.h"
#include "platform/services/RemoteConfig.h"

namespace plat {

// Who the running app is, from assets/config/app.json:
//   {"format": 1, "identifier": "...", "companyName": "...", "deviceModel": "...", "version": "...",
//    "startScene": "Start", "privacyUrl": "https://...", "storeUrl": "https://..."}
// identifier and companyName are required; the others may be left out (empty). Any error names the file and what was
// expected. privacyUrl and storeUrl must be https addresses.
//
// Online settings, all optional:
//   "remoteSettingsUrl": "https://.../ads.json"   the remote settings document (empty: none)
//   "remoteSettings": {"Ads_Status": true, ...}   their values while no good document was fetched
//   "pingAddress": "1.1.1.1:443"                  host:port the connection check opens
//   "crossPromotionUrl": "http://.../apps.json"   the cross-promotion descriptor of feeds without their own
// The two addresses must be http or https.
struct AppInfo {
    std::string identifier, companyName, deviceModel, version;
    std::string startScene;  // the first scene the program loads
    std::string privacyUrl;
    std::string storeUrl;  // the app store's host; its app and developer pages live below it
    std::string remoteSettingsUrl;
    RemoteValues remoteSettings;
    std::string pingAddress = "1.1.1.1:443";
    std::string crossPromotionUrl;

    // storeUrl + path + "?id=" + the percent-encoded id; "" without a store address.
    std::string storePage(std::string_view path, std::string_view id) const;
    // An RFC 3986 query value: unreserved characters stay, every other byte is %XX,
    // so an identifier can never change the address it is put into.
    static std::string percentEncode(std::string_view value);

    static constexpr std::size_t kMaxFileBytes = 1u << 20;

    static Result<AppInfo> load(const std::filesystem::path& appJson);
    // The text of app.json; `file` names it in errors.
    static Result<AppInfo> parse(std::string_view text, const std::string& file);
};

}  // namespace plat
