/*
 * Forwards settings calls to the store of the current services, looked up anew on each call, so a
 * change of world takes effect at once.
 */
#include "platform/services/Settings.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/services/SettingsStore.h"

namespace plat::Settings {
namespace {
SettingsStore* store() {
    auto* s = Services::current();
    // Null both when no world runs and when its services hold no store; callers treat the two
    // alike.
    return s ? s->settings.get() : nullptr;
}
void dropped(std::string_view key) { log("settings: no store, write of \"" + std::string(key) + "\" dropped"); }
}  // namespace

int getInt(std::string_view key, int def) {
    auto* s = store();
    return s ? s->getInt(key, def) : def;
}
void setInt(std::string_view key, int v) {
    if (auto* s = store())
        s->setInt(key, v);
    else
        dropped(key);
}
float getFloat(std::string_view key, float def) {
    auto* s = store();
    return s ? s->getFloat(key, def) : def;
}
void setFloat(std::string_view key, float v) {
    if (auto* s = store())
        s->setFloat(key, v);
    else
        dropped(key);
}
bool has(std::string_view key) {
    auto* s = store();
    // Without a store no key exists.
    return s && s->has(key);
}

}  // namespace plat::Settings
