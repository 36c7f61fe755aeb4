/*
 * Checks a script's screenshot name purely as text and joins it to the folder; the disk is not
 * touched.
 */
#include "app/ScreenshotPath.h"

#include <string>

namespace app {

plat::Result<std::filesystem::path> screenshotPath(const std::filesystem::path& folder, std::string_view name) {
    using R = plat::Result<std::filesystem::path>;
    // Cut at the first NUL so the error text holds none.
    std::string shown = "\"" + std::string(name.substr(0, name.find('\0'))) + "\"";
    auto refuse = [&](const std::string& why) {
        return R::failure("screenshot " + shown + " " + why + " (names are relative to " + folder.string() +
                          ", set by --screenshot-dir)");
    };
    if (name.find('\0') != std::string_view::npos) return refuse("contains a NUL");
    std::filesystem::path p{std::string(name)};
    if (name.empty() || p.is_absolute()) return refuse("is not a relative path");
    // Compares whole path parts: "a/../b.png" is refused although it would end up inside, while
    // "a..b.png" is fine.
    for (auto& part : p)
        if (part == "..") return refuse("leaves the screenshot folder");
    if (p.extension() != ".png" || p.filename() == ".png") return refuse("does not name a .png file");
    return folder / p;
}

}  // namespace app
