/*
 * Keeps layer names in a vector of 32 slots where the position is the layer's index and an empty
 * string marks a free slot. fromJson fills a fresh table and returns it only if every entry is
 * valid; the lookups scan or index that vector.
 */
#include "platform/data/LayerTable.h"

#include "platform/data/Assets.h"

namespace plat {

LayerTable::LayerTable() : names_(32) { names_[0] = "Default"; }

Result<LayerTable> LayerTable::fromJson(const Json& j, std::string_view file) {
    using R = Result<LayerTable>;
    std::string f(file);
    if (!j.is_object()) return R::failure(f + ": expected a JSON object");
    auto format = j.find("format");
    if (format == j.end() || *format != 1)
        return R::failure(f + ": /format: unknown format " + (format == j.end() ? "(missing)" : describeJson(*format)) +
                          ", expected 1");
    auto layers = j.find("layers");
    if (layers == j.end() || !layers->is_array()) return R::failure(f + ": /layers: expected array");
    LayerTable t;
    // Drops the constructor's "Default", so a file has to name layer 0 itself and may give it
    // another name.
    t.names_.assign(32, "");
    for (std::size_t i = 0; i < layers->size(); ++i) {
        const Json& e = (*layers)[i];
        std::string at = f + ": /layers/" + std::to_string(i);
        if (!e.is_object() || !e.contains("index") || !e.contains("name"))
            return R::failure(at + expected("{\"index\": 0..31, \"name\": \"...\"}", e));
        const Json& idx = e["index"];
        if (!idx.is_number_integer() || idx.get<int>() < 0 || idx.get<int>() > 31)
            return R::failure(at + "/index" + expected("integer 0..31", idx));
        if (!e["name"].is_string() || e["name"].get<std::string>().empty())
            return R::failure(at + "/name" + expected("layer name", e["name"]));
        auto& slot = t.names_[static_cast<std::size_t>(idx.get<int>())];
        // Both checks come before the slot is filled; afterwards the entry would clash with
        // itself.
        if (!slot.empty()) return R::failure(at + "/index: index " + idx.dump() + " is used twice");
        if (t.index(e["name"].get<std::string>()) >= 0) return R::failure(at + "/name: name is used twice");
        slot = e["name"].get<std::string>();
    }
    return t;
}

int LayerTable::index(std::string_view name) const {
    // Free slots are skipped, so looking up "" gives -1 and not the first free index.
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (!names_[i].empty() && names_[i] == name) return static_cast<int>(i);
    return -1;
}

std::string LayerTable::name(int index) const {
    if (index < 0 || index >= static_cast<int>(names_.size())) return {};
    return names_[static_cast<std::size_t>(index)];
}

unsigned LayerTable::mask(std::initializer_list<std::string_view> names) const {
    unsigned m = 0;
    // With "Default" at 0 and "UI" at 4, both names give 1 | 16 = 17. The unsigned 1 keeps the
    // shift valid for layer 31.
    for (auto n : names)
        if (int i = index(n); i >= 0) m |= 1u << i;
    return m;
}

}  // namespace plat
