/*
 * Keeps settings in an ordered map whose entries carry their own kind, so a setter replaces kind
 * and value together and a getter converts through Value.
 */
#include "platform/services/MemorySettingsStore.h"

namespace plat {

int MemorySettingsStore::getInt(std::string_view key, int def) const {
    auto it = values_.find(key);
    // A stored float converts here: 2.9f reads as 2, and NaN gives def although the key exists.
    return it == values_.end() ? def : it->second.asInt(def);
}

void MemorySettingsStore::setInt(std::string_view key, int v) {
    values_.insert_or_assign(std::string(key), Value::ofInt(v));
}

float MemorySettingsStore::getFloat(std::string_view key, float def) const {
    auto it = values_.find(key);
    return it == values_.end() ? def : it->second.asFloat();
}

void MemorySettingsStore::setFloat(std::string_view key, float v) {
    values_.insert_or_assign(std::string(key), Value::ofFloat(v));
}

bool MemorySettingsStore::has(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemorySettingsStore::commit() { ++commits_; }

std::vector<std::string> MemorySettingsStore::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    // Map order is key order, so the list needs no sorting.
    for (auto& [k, v] : values_) out.push_back(k);
    return out;
}

}  // namespace plat
