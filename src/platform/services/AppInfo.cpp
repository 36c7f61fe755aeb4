/*
 * Builds an AppInfo from the JSON text of app.json and composes store page addresses from the
 * result. load reads the file under the kMaxFileBytes limit and passes the text to parse, which
 * checks the format number, the string fields, the addresses and the remote settings in that
 * order. The first problem ends parsing with a failure naming the file, so a caller gets a fully
 * checked value or none.
 */
#include "platform/services/AppInfo.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"
#include "platform/core/TextFile.h"

#include "platform/services/Shell.h"

namespace plat {

Result<AppInfo> AppInfo::load(const std::filesystem::path& appJson) {
    auto text = readTextFile(appJson, kMaxFileBytes, appJson.string());
    if (!text) return Result<AppInfo>::failure(text.error());
    return parse(text.value(), appJson.string());
}

Result<AppInfo> AppInfo::parse(std::string_view text, const std::string& file) {
    using R = Result<AppInfo>;
    auto parsed = parseJsonText(text, file);
    if (!parsed) return R::failure(parsed.error());
    const nlohmann::json& json = parsed.value();
    if (!json.is_object()) return R::failure(file + ": expected a JSON object");
    auto format = json.find("format");
    // The end test has to come first, since the later tests dereference the iterator. Only an
    // integer 1 passes: 1.0 is a float and "1" a string, so both are refused. The message shows a
    // simple value as written, but an array or object only as "(not a number)", which keeps it
    // short.
    if (format == json.end() || !format->is_number_integer() || format->get<long long>() != 1)
        return R::failure(file + ": unknown format " +
                          (format == json.end()     ? "(missing)"
                           : format->is_primitive() ? format->dump()
                                                    : "(not a number)") +
                          ", expected \"format\": 1");

    AppInfo info;
    // Pairs a JSON key with a pointer to the member it fills, so one loop can check and store the
    // fields alike.
    struct Field {
        const char* name;
        std::string AppInfo::*member;
        bool required;
    };
    for (const Field& f :
         {Field{"identifier", &AppInfo::identifier, true}, Field{"companyName", &AppInfo::companyName, true},
          Field{"deviceModel", &AppInfo::deviceModel, false}, Field{"version", &AppInfo::version, false},
          Field{"startScene", &AppInfo::startScene, false}, Field{"privacyUrl", &AppInfo::privacyUrl, false},
          Field{"storeUrl", &AppInfo::storeUrl, false}, Field{"remoteSettingsUrl", &AppInfo::remoteSettingsUrl, false},
          Field{"pingAddress", &AppInfo::pingAddress, false},
          Field{"crossPromotionUrl", &AppInfo::crossPromotionUrl, false}}) {
        auto it = json.find(f.name);
        if (it == json.end()) {
            if (f.required) return R::failure(file + ": missing string \"" + f.name + "\"");
            // A left-out optional field keeps its member initializer: pingAddress stays at its
            // default, the others stay empty.
            continue;
        }
        // A key that is present must hold a string even when it is optional, so null or a number
        // is an error and not the same as leaving it out.
        if (!it->is_string()) return R::failure(file + ": \"" + f.name + "\" must be a string");
        info.*f.member = it->get<std::string>();
    }
    // Pages the menu opens: https only, so a config edit cannot point them at a local file or plain http.
    for (const Field& f :
         {Field{"privacyUrl", &AppInfo::privacyUrl, false}, Field{"storeUrl", &AppInfo::storeUrl, false}}) {
        const std::string& url = info.*f.member;
        if (!url.empty() && (url.rfind("https://", 0) != 0 || !isOpenableUrl(url)))
            return R::failure(file + ": \"" + f.name + "\" must be an https:// address, got \"" + url + "\"");
    }
    for (const Field& f : {Field{"remoteSettingsUrl", &AppInfo::remoteSettingsUrl, false},
                           Field{"crossPromotionUrl", &AppInfo::crossPromotionUrl, false}}) {
        const std::string& url = info.*f.member;
        if (!url.empty() && !isOpenableUrl(url))
            return R::failure(file + ": \"" + f.name + "\" must be an http:// or https:// address, got \"" + url +
                              "\"");
    }
    if (auto it = json.find("remoteSettings"); it != json.end()) {
        // parseRemoteValues takes text, so the value already parsed is dumped back to JSON for it.
        auto values = parseRemoteValues(it->dump());
        if (!values) return R::failure(file + ": \"remoteSettings\": " + values.error());
        info.remoteSettings = std::move(values.value());
    }
    return info;
}

std::string AppInfo::percentEncode(std::string_view value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The bytes are read as unsigned char because isalnum is undefined for negative values and hex
    // is indexed by the two halves of the byte. A space is 0x20: the high half gives 2, the low
    // half 0, so "%20" is added.
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string AppInfo::storePage(std::string_view path, std::string_view id) const {
    if (storeUrl.empty()) return {};
    // Trailing slashes are dropped so that a path starting with its own slash does not produce
    // two. Only the id is encoded; path goes in as given.
    std::string url = storeUrl;
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url.append(path).append("?id=").append(percentEncode(id));
}

}  // namespace plat
