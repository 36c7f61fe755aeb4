#pragma once
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Result.h"

namespace plat {

// One remote setting: an integer or a switch.
struct RemoteValue {
    bool isBool = false;
    int i = 0;
    bool b = false;
    bool operator==(const RemoteValue&) const = default;
};
using RemoteValues = std::map<std::string, RemoteValue, std::less<>>;

// A remote settings document: one JSON object of integers and true/false,
//   {"AdPriority0": 0, "CB_promotion": false, "Ads_Status": true}
// Anything else (not JSON, not an object, a string or fraction value, an
// integer outside int) is an error naming the key.
Result<RemoteValues> parseRemoteValues(std::string_view text);

// Settings the publisher can change without a new build. Reads fall back to
// the caller's default when a key is unknown or of the other kind (an integer
// read as a switch is true when not 0).
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;
    virtual int getInt(std::string_view key, int def) = 0;
    virtual bool getBool(std::string_view key, bool def) = 0;
};

}  // namespace plat
