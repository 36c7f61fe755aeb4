#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One promoted app of a cross-promotion descriptor.
struct AppItem {
    std::string AppTitle, IconUrl, Id;
    bool operator==(const AppItem&) const = default;
};

// The cross-promotion descriptor, JSON:
//   {"Version": 3, "AppsList-Android": [{"AppTitle": "...", "IconUrl": "https://...png", "Id": "com.x.y"}]}
// A missing "Version" reads 0 and a missing list reads empty; a missing app key
// reads "". Text that is not JSON, not an object, or has a key of the wrong type
// is a parse error.
struct CrossPromoDescriptor {
    static constexpr const char* kListKey = "AppsList-Android";

    int Version = 0;
    int AppsCount = 0;
    std::vector<AppItem> Items;

    // none on a parse error; `why` (when given) says what was wrong.
    static std::optional<CrossPromoDescriptor> parseResponse(std::string_view json, std::string* why = nullptr);
};

}  // namespace game
