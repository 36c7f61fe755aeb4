#pragma once
#include <filesystem>
#include <string_view>

#include "platform/core/Result.h"

namespace app {

// True for a file the game itself writes in its data folder: the save and its
// journal files, saves moved aside as damaged, the analytics log, and the
// temporary files of an interrupted write.
bool isGameDataFile(std::string_view name);

// What --fresh-data does: deletes the game's own files in `dir` and nothing
// else. A folder that holds anything more (a stranger's file, a subfolder)
// is refused before anything is deleted, so a mistyped --data-dir (".", "..",
// a home folder) costs nothing. A missing folder is fine.
plat::Status wipeGameData(const std::filesystem::path& dir);

}  // namespace app
