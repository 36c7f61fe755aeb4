#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Result.h"

namespace plat {

// Reads a whole file that is a regular file of at most `cap` bytes. Anything
// else (a folder, a FIFO, a device such as /dev/zero, a file over the cap) is
// refused with a message that names it as `shown`, so a bad path never blocks
// or reads until memory runs out.
Result<std::string> readTextFile(const std::filesystem::path& path, std::size_t cap, std::string_view shown);

// "4 MB", "512 KB", "100 bytes": sizes in messages.
std::string describeSize(std::size_t bytes);

}  // namespace plat
