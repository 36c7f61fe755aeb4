/*
 * Reads the settings of the simulated ad networks from a JSON document. load fetches the document
 * through Assets and passes it to fromJson, which starts from the struct's defaults, overwrites
 * the keys that are present and stops at the first bad one. An error at either step is logged and
 * drops the whole document, so values from a broken file never mix with defaults. An absent file
 * gives the defaults with no log line here.
 */
#include "platform/ads/AdsConfig.h"

#include <cctype>

#include "platform/core/Log.h"
#include "platform/data/Assets.h"

namespace plat {
namespace {
constexpr const char* kFile = "config/ads.json";

// Lower-case digits fail. The cast matters because isdigit is undefined for negative values, which
// bytes above 127 are where char is signed.
bool isHexId(const std::string& s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'A' || c > 'F')) return false;
    return true;
}
}  // namespace

Result<AdsConfig> AdsConfig::fromJson(const Json& j, std::string_view file) {
    using R = Result<AdsConfig>;
    std::string f(file);
    // The text from expected starts with ": " so that it can follow a key; there is no key here,
    // so those two characters are cut.
    if (!j.is_object()) return R::failure(f + ": " + expected("object", j).substr(2));
    AdsConfig c;
    // Returns an error text, or an empty string when the key is valid or absent; an absent key
    // leaves the default in out.
    auto seconds = [&](const char* key, double& out) -> std::string {
        if (!j.contains(key)) return {};
        const Json& v = j[key];
        if (!v.is_number() || v.get<double>() < 0) return f + ": /" + key + expected("seconds (0 or more)", v);
        out = v.get<double>();
        return {};
    };
    // Runs before any value is read, so a misspelt key such as "loadSecond" is an error instead of
    // silently leaving the default. A new setting must be added to this list too.
    for (auto& [key, value] : j.items()) {
        static const char* known[] = {"format",         "loadSeconds", "showSeconds", "fillRate",
                                      "defaultOutcome", "deviceScale", "testDevice"};
        bool ok = false;
        for (auto* k : known) ok = ok || key == k;
        if (!ok) return R::failure(f + ": /" + key + ": unknown setting");
        (void)value;
    }
    if (j.contains("format") && j["format"] != 1) return R::failure(f + ": /format" + expected("1", j["format"]));
    if (auto e = seconds("loadSeconds", c.loadSeconds); !e.empty()) return R::failure(e);
    if (auto e = seconds("showSeconds", c.showSeconds); !e.empty()) return R::failure(e);
    if (j.contains("fillRate")) {
        const Json& v = j["fillRate"];
        if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 1)
            return R::failure(f + ": /fillRate" + expected("a number from 0 to 1", v));
        c.fillRate = v.get<double>();
    }
    if (j.contains("defaultOutcome")) {
        const Json& v = j["defaultOutcome"];
        // A value that is not a string becomes nullopt without calling get, which would throw, and
        // so shares the error of an unknown word.
        auto o = v.is_string() ? ads::parseOutcome(v.get<std::string>()) : std::nullopt;
        if (!o) return R::failure(f + ": /defaultOutcome" + expected("earned, skipped, failed or unavailable", v));
        c.defaultOutcome = *o;
    }
    if (j.contains("deviceScale")) {
        const Json& v = j["deviceScale"];
        if (!v.is_number() || v.get<double>() <= 0)
            return R::failure(f + ": /deviceScale" + expected("a number above 0", v));
        c.deviceScale = v.get<float>();
    }
    if (j.contains("testDevice")) {
        const Json& v = j["testDevice"];
        if (!v.is_string() || !isHexId(v.get<std::string>()))
            return R::failure(f + ": /testDevice" + expected("32 upper-case hexadecimal digits", v));
        c.testDevice = v.get<std::string>();
    }
    return c;
}

AdsConfig AdsConfig::load(Assets& assets) {
    if (!assets.exists(kFile)) return AdsConfig{};
    auto doc = assets.document(kFile);
    if (!doc) {
        log(doc.error() + "; the ad networks use their defaults");
        return AdsConfig{};
    }
    auto c = fromJson(*doc.value(), assets.display(kFile));
    if (!c) {
        log(c.error() + "; the ad networks use their defaults");
        return AdsConfig{};
    }
    return c.value();
}

}  // namespace plat
