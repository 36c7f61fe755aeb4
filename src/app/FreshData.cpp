/*
 * Decides by file name what belongs to the game in its data folder, and empties the folder on that
 * basis. wipeGameData works in two passes: the first lists the folder and asks isGameDataFile
 * about each entry, the second deletes what was collected. A new kind of file written to the data
 * folder has to be known to isGameDataFile, or its presence makes the wipe refuse.
 */
#include "app/FreshData.h"

#include <string>
#include <system_error>
#include <vector>

#include "monetise/GameLink2Handler.h"
#include "monetise/GameLink3Handler.h"
#include "monetise/IconLinkHandler.h"
#include "monetise/SelfCrossPromotionHandler.h"
#include "platform/services/FileAnalytics.h"
#include "platform/services/RemoteSettings.h"
#include "platform/services/SqliteSettingsStore.h"

namespace app {
namespace fs = std::filesystem;

namespace {
// The empty text is refused, so a name that ends in ".tmp-" with no number is not taken for a
// temporary file.
bool digits(std::string_view s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos; }
}  // namespace

bool isGameDataFile(std::string_view name) {
    // "<file>.tmp-<pid>" is what an atomic write leaves when it is cut off.
    if (auto t = name.rfind(".tmp-"); t != std::string_view::npos && digits(name.substr(t + 5)))
        name = name.substr(0, t);
    // From here on `name` is without its temporary suffix, so "X.tmp-123" is judged exactly as "X"
    // would be.
    const std::string_view save = plat::SqliteSettingsStore::kFileName;
    if (name == plat::FileAnalytics::kFileName || name == plat::RemoteSettings::kCacheFile) return true;
    for (const auto* feed : {&game::SelfCrossPromotionHandler::kNames, &game::IconLinkHandler::kNames,
                             &game::GameLink2Handler::kNames, &game::GameLink3Handler::kNames})
        if (game::CrossPromotionFeed::writes(*feed, name)) return true;
    // Equal length together with the matching start and end means the name is exactly the save's
    // name plus the suffix; "-wal", "-shm" and "-journal" are SQLite's own side files.
    for (std::string_view suffix : {"", "-wal", "-shm", "-journal"})
        if (name.size() == save.size() + suffix.size() && name.starts_with(save) && name.ends_with(suffix)) return true;
    // settings.sqlite3.corrupt-<unix time>[-n][-wal|-shm|-journal]
    return name.starts_with(std::string(save) + ".corrupt-");
}

plat::Status wipeGameData(const fs::path& dir) {
    std::error_code ec;
    // symlink_status looks at a link itself, not its target, so a link to a folder is refused
    // below as not being a folder.
    auto st = fs::symlink_status(dir, ec);
    if (ec || st.type() == fs::file_type::not_found) return plat::success();
    if (st.type() != fs::file_type::directory)
        return plat::failure("--fresh-data: " + dir.string() + " is not a folder; nothing was deleted");
    std::vector<fs::path> ours;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        // is_regular_file follows links, so a link to a plain file would pass it; the is_symlink
        // test is what refuses that.
        if (!it->is_regular_file(ec) || it->is_symlink(ec) || !isGameDataFile(name))
            return plat::failure("--fresh-data: " + dir.string() + " holds " + name +
                                 ", which is not one of the game's files; nothing was deleted");
        ours.push_back(it->path());
    }
    // A listing error ends the loop early with `ours` incomplete, so it has to be caught before
    // the deleting starts.
    if (ec) return plat::failure("--fresh-data: cannot list " + dir.string() + ": " + ec.message());
    for (auto& p : ours) {
        fs::remove(p, ec);
        if (ec) return plat::failure("--fresh-data: cannot delete " + p.string() + ": " + ec.message());
    }
    return plat::success();
}

}  // namespace app
