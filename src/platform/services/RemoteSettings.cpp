/*
 * Turns a JSON document into typed settings and layers them over the built-in defaults. The
 * constructor loads the cached document, refresh() may later replace it with a downloaded one, and
 * both go through parseRemoteValues, so the cache is checked as strictly as the download. Reads
 * look in values_ first and then in defaults_.
 */
#include "platform/services/RemoteSettings.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/services/Files.h"
#include "platform/services/Shell.h"
#include "platform/services/WebRequest.h"

namespace plat {

Result<RemoteValues> parseRemoteValues(std::string_view text) {
    using R = Result<RemoteValues>;
    const auto j = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) return R::failure("not valid JSON");
    if (!j.is_object()) return R::failure("expected a JSON object of settings");
    // Returned only when complete: the first bad entry fails the whole document, so settings are
    // not applied by halves.
    RemoteValues out;
    for (auto& [key, v] : j.items()) {
        RemoteValue r;
        if (v.is_boolean()) {
            r.isBool = true;
            r.b = v.get<bool>();
        } else if (v.is_number_integer()) {
            // Unsigned values above INT64_MAX land here too; both ends are checked.
            if (v.is_number_unsigned() ? v.get<unsigned long long>() > static_cast<unsigned long long>(INT_MAX)
                                       : v.get<long long>() < INT_MIN || v.get<long long>() > INT_MAX)
                return R::failure("/" + key + ": " + v.dump() + " is outside the integer range");
            // The range is proven by now, so the cast keeps the value: 2147483647 gets here,
            // 2147483648 has already failed.
            r.i = static_cast<int>(v.get<long long>());
        } else {
            return R::failure("/" + key + ": expected an integer or true/false, got " + std::string(v.type_name()));
        }
        out.insert_or_assign(key, r);
    }
    return out;
}

RemoteSettings::RemoteSettings(std::shared_ptr<Files> files, std::string url, RemoteValues defaults)
    : files_(std::move(files)), url_(std::move(url)), defaults_(std::move(defaults)) {
    // Without a cache values_ stays empty and reads come from defaults_.
    if (!files_ || !files_->exists(kCacheFile)) return;
    auto text = files_->readText(kCacheFile);
    auto parsed = text ? parseRemoteValues(text.value()) : Result<RemoteValues>::failure(text.error());
    if (parsed)
        values_ = std::move(parsed.value());
    else
        log(std::string("remote settings: cached ") + kCacheFile + " ignored (" + parsed.error() +
            "); using the defaults");
}

const RemoteValue* RemoteSettings::find(std::string_view key) const {
    if (auto it = values_.find(key); it != values_.end()) return &it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return &it->second;
    return nullptr;
}

int RemoteSettings::getInt(std::string_view key, int def) {
    const RemoteValue* v = find(key);
    // A switch is not turned into a number: a stored true gives def.
    return v && !v->isBool ? v->i : def;
}

bool RemoteSettings::getBool(std::string_view key, bool def) {
    const RemoteValue* v = find(key);
    if (!v) return def;
    return v->isBool ? v->b : v->i != 0;
}

Routine<> RemoteSettings::refresh(Web& web) {
    if (refreshStarted_ || url_.empty()) co_return;
    // Set before the first suspension, so a second refresh during the download ends at once; a
    // failed download is not retried either.
    refreshStarted_ = true;
    if (!isOpenableUrl(url_)) {
        log("remote settings: refused address \"" + url_ + "\" (only http and https); keeping the values in hand");
        co_return;
    }
    // The routine suspends here, so both this object and `web` must live until it ends.
    WebResponse r = co_await web.get(url_);
    if (!r.ok) {
        log("remote settings: download failed: " + r.error + "; keeping the values in hand");
        co_return;
    }
    std::string text = r.text();
    auto parsed = parseRemoteValues(text);
    if (!parsed) {
        log("remote settings: " + url_ + ": bad document (" + parsed.error() + "); keeping the values in hand");
        co_return;
    }
    // Replaces the map instead of merging: a key the new document lacks falls back to its default.
    values_ = std::move(parsed.value());
    // Memory is already updated, so a failed cache write does not affect this run.
    if (files_)
        if (auto st = files_->writeText(kCacheFile, text); !st) log("remote settings: not cached: " + st.error());
}

}  // namespace plat
