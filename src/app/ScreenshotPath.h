#pragma once
#include <filesystem>
#include <string_view>

#include "platform/core/Result.h"

namespace app {

// Where a play script's `screenshot NAME` saves: NAME is a relative path that
// ends in ".png" and stays inside `folder` (no absolute path, no ".."), so a
// script from anywhere cannot write over files outside the folder it was given.
plat::Result<std::filesystem::path> screenshotPath(const std::filesystem::path& folder, std::string_view name);

}  // namespace app
