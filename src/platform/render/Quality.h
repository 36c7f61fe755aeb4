#pragma once
#include <string>
#include <vector>

namespace plat::Quality {

// Graphics quality level, 0 (lowest) .. names().size() - 1. Not stored: every
// run starts at the default. The window reads it for shadow size and detail.
int level();
void setLevel(int level);  // clamped into range
const std::vector<std::string>& names();
int defaultLevel();

}  // namespace plat::Quality
