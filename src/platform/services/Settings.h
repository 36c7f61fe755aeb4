#pragma once
#include <string_view>

namespace plat::Settings {

// The running world's settings store (Services::current()), one of its injected services.
// Without a store, reads give the default and writes are dropped with a log line.
int getInt(std::string_view key, int def = 0);
void setInt(std::string_view key, int v);
float getFloat(std::string_view key, float def = 0.f);
void setFloat(std::string_view key, float v);
bool has(std::string_view key);

}  // namespace plat::Settings
