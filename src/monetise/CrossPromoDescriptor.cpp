/*
 * Turns descriptor text into a CrossPromoDescriptor, or into nothing plus a reason. parseResponse
 * checks the outer object and the version, then passes each list entry to parseItem; the first
 * error rejects the whole text. Unknown keys are ignored.
 */
#include "monetise/CrossPromoDescriptor.h"

#include <climits>
#include <nlohmann/json.hpp>

namespace game {
namespace {
using Json = nlohmann::json;

// Always returns false, so parseItem can return it directly; a null `why` drops the text.
bool fail(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return false;
}

bool parseItem(const Json& node, std::size_t index, AppItem& out, std::string* why) {
    // Index 2 gives "/AppsList-Android/2", the start of each error text for that entry.
    std::string at = "/" + std::string(CrossPromoDescriptor::kListKey) + "/" + std::to_string(index);
    if (!node.is_object()) return fail(why, at + ": expected an app object");
    struct Key {
        const char* name;
        std::string AppItem::*member;
    };
    for (const Key& k :
         {Key{"AppTitle", &AppItem::AppTitle}, Key{"IconUrl", &AppItem::IconUrl}, Key{"Id", &AppItem::Id}}) {
        auto it = node.find(k.name);
        if (it == node.end()) continue;
        if (!it->is_string()) return fail(why, at + "/" + k.name + ": expected a string");
        out.*k.member = it->get<std::string>();
    }
    return true;
}
}  // namespace

std::optional<CrossPromoDescriptor> CrossPromoDescriptor::parseResponse(std::string_view json, std::string* why) {
    const Json j = Json::parse(json.begin(), json.end(), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) return fail(why, "not valid JSON"), std::nullopt;
    if (!j.is_object()) return fail(why, "expected a JSON object"), std::nullopt;
    CrossPromoDescriptor d;
    if (auto v = j.find("Version"); v != j.end()) {
        // The parser stores non-negative integers as unsigned, so each sign has its own range test
        // before the narrowing cast. 3000000000 is refused as too large, and 3.0 because it is a
        // float.
        if (!v->is_number_integer() || (v->is_number_unsigned() && v->get<unsigned long long>() > INT_MAX) ||
            (!v->is_number_unsigned() && (v->get<long long>() < INT_MIN || v->get<long long>() > INT_MAX)))
            return fail(why, "/Version: expected an integer"), std::nullopt;
        d.Version = static_cast<int>(v->get<long long>());
    }
    if (auto list = j.find(kListKey); list != j.end()) {
        if (!list->is_array()) return fail(why, std::string("/") + kListKey + ": expected an array"), std::nullopt;
        for (std::size_t i = 0; i < list->size(); ++i) {
            AppItem item;
            if (!parseItem((*list)[i], i, item, why)) return std::nullopt;
            d.Items.push_back(std::move(item));
        }
    }
    // Counted from the list, so each index below AppsCount is valid in Items.
    d.AppsCount = static_cast<int>(d.Items.size());
    return d;
}

}  // namespace game
