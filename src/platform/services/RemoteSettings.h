#pragma once
#include <memory>
#include <string>

#include "platform/services/RemoteConfig.h"
#include "platform/time/Routine.h"

namespace plat {

class Files;
class Web;

// Remote settings read from a JSON document at an address (app.json
// "remoteSettingsUrl"). Values come from the last good document, cached as
// remote-settings.json in the data folder, over the defaults (app.json
// "remoteSettings"). refresh() asks the server at most once per run; a good
// answer replaces the values and, atomically, the cache; a failed download or
// a bad document is logged and changes nothing.
class RemoteSettings final : public RemoteConfig {
public:
    static constexpr const char* kCacheFile = "remote-settings.json";

    RemoteSettings(std::shared_ptr<Files> files, std::string url, RemoteValues defaults);

    int getInt(std::string_view key, int def) override;
    bool getBool(std::string_view key, bool def) override;

    // The once-per-run download, as a routine for a component to run; it ends at
    // once when it already ran, no address is set or the address is not http(s).
    Routine<> refresh(Web& web);
    bool refreshStarted() const noexcept { return refreshStarted_; }
    const RemoteValues& values() const noexcept { return values_; }

private:
    const RemoteValue* find(std::string_view key) const;
    std::shared_ptr<Files> files_;
    std::string url_;
    RemoteValues defaults_;
    RemoteValues values_;  // cached or downloaded
    bool refreshStarted_ = false;
};

}  // namespace plat
