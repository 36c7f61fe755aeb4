#pragma once
#include <map>

#include "platform/services/SettingsStore.h"

namespace plat {

// The settings store for tests: the same semantics as the saved one, kept in
// memory only. commit() counts calls so tests can see the frame loop reach it.
class MemorySettingsStore final : public SettingsStore {
public:
    int getInt(std::string_view key, int def = 0) const override;
    void setInt(std::string_view key, int v) override;
    float getFloat(std::string_view key, float def = 0.f) const override;
    void setFloat(std::string_view key, float v) override;
    bool has(std::string_view key) const override;
    void commit() override;
    std::vector<std::string> keys() const override;

    int commits() const { return commits_; }

private:
    std::map<std::string, Value, std::less<>> values_;
    int commits_ = 0;
};

}  // namespace plat
