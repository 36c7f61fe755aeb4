// Config files from untrusted bytes: the JSON reader and every config reader
// after it (app.json, layers, ads, audio recipes) refuse or accept, never crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ads/AdsConfig.h"
#include "platform/audio/AudioRecipe.h"
#include "platform/core/JsonText.h"
#include "platform/data/LayerTable.h"
#include "platform/physics/Layers.h"
#include "platform/services/AppInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)plat::AppInfo::parse(text, "app.json");
    auto doc = plat::parseJsonText(text, "config.json");
    if (!doc) return 0;
    (void)plat::LayerTable::fromJson(doc.value(), "layers.json");
    (void)plat::AdsConfig::fromJson(doc.value(), "ads.json");
    // These two read the text themselves; only text the limited reader took reaches them.
    (void)plat::parseAudioRecipe(text);
    (void)plat::Layers::load(text, "layers.json");
    plat::Layers::reset();
    return 0;
}
