/*
 * Turns the command line into an AppOptions and holds the help text printed for --help and after a
 * bad command line. parse walks the arguments once, left to right, and gives up at the first one
 * it cannot take, so a caller gets either a full set of options or one error text. It checks the
 * form and range of numbers but does not look at files or folders. The two share no table: an
 * option added to parse has to be added to usage by hand.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace app {
namespace {
// from_chars stops at the first character it cannot use and still reports success, so the
// end-pointer test is what makes "0.5s" fail. It also reads "inf" and "nan" as numbers, which
// isfinite turns away. `out` may have been written even when this returns false.
bool toDouble(std::string_view s, double& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}
}  // namespace

const char* AppOptions::usage() {
    return "usage: groundbreak [options]\n"
           "  --headless          run without a window on a fixed clock\n"
           "  --script FILE       run a play script (in the window, or with --headless without);\n"
           "                      exit 0 all expectations held, 1 one failed, 2 bad script or bad data,\n"
           "                      3 progress could not be saved\n"
           "  --fixed-dt S        seconds per frame on the fixed clock (default 1/64)\n"
           "  --data-dir DIR      save data (default $XDG_DATA_HOME/groundbreak or ~/.local/share/groundbreak)\n"
           "  --fresh-data        delete the game's files in the data directory first (refused\n"
           "                      when the directory holds anything else)\n"
           "  --seed N            random seed (default 1)\n"
           "  --assets DIR        game data folder (default $GB_ASSETS, else the source tree's assets/)\n"
           "  --assets-overlay DIR\n"
           "                      more data files (test scenes), looked in after the game's own;\n"
           "                      repeatable; a file the game's folder also has is an error\n"
           "  --scene NAME        start in this scene\n"
           "  --seconds S         stop after S seconds of clock time\n"
           "  --screenshot FILE   window: render --seconds S of game time, save a PNG, quit\n"
           "  --record FILE       window: write what you do as a play script when the game closes\n"
           "  --screenshot-dir DIR\n"
           "                      window: the folder a script's `screenshot NAME.png` lines save in\n"
           "                      (default: the working folder; names may not leave it)\n"
           "  --bench-frames N    window: the closing frame figures cover only the last N frames\n"
           "  --quality N         graphics level 0 (fastest) .. 4 for this run\n"
           "  --unpaced           window: frames as fast as they go, not every 1/60 s\n"
           "  --help              this text\n";
}

plat::Result<AppOptions> AppOptions::parse(int argc, char** argv) {
    using R = plat::Result<AppOptions>;
    // Starts from the member defaults in AppOptions, so an option that is not given keeps its
    // default.
    AppOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it as an option of its own. The value is taken as it stands, even if it begins with
        // dashes. With nothing left it returns false and leaves i alone.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--fresh-data") {
            o.freshData = true;
        } else if (a == "--script") {
            if (!value(o.script)) return R::failure("--script needs a FILE");
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return R::failure("--data-dir needs a DIR");
        } else if (a == "--assets") {
            if (!value(o.assets)) return R::failure("--assets needs a DIR");
        } else if (a == "--assets-overlay") {
            if (!value(v)) return R::failure("--assets-overlay needs a DIR");
            // Appends where the other options overwrite, so repeated folders keep their
            // command-line order.
            o.assetsOverlays.push_back(v);
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return R::failure("--screenshot needs a FILE");
        } else if (a == "--screenshot-dir") {
            if (!value(o.screenshotDir)) return R::failure("--screenshot-dir needs a DIR");
        } else if (a == "--record") {
            if (!value(o.record)) return R::failure("--record needs a FILE");
        } else if (a == "--scene") {
            if (!value(o.scene)) return R::failure("--scene needs a NAME");
        } else if (a == "--fixed-dt" || a == "--seconds") {
            double d = 0;
            if (!value(v) || !toDouble(v, d) || d <= 0 || (a == "--fixed-dt" && d > 1))
                return R::failure(std::string(a) + " needs seconds" + (a == "--fixed-dt" ? " in (0, 1]" : " above 0"));
            (a == "--fixed-dt" ? o.fixedDt : o.seconds) = d;
        } else if (a == "--unpaced") {
            o.unpaced = true;
        } else if (a == "--bench-frames" || a == "--quality") {
            // -1 stands for a missing or malformed value, and both range checks below reject it,
            // so each option needs only one error message.
            int n = -1;
            if (value(v)) {
                auto r = std::from_chars(v.data(), v.data() + v.size(), n);
                // from_chars has already stored 12 when it stops inside "12x", so n must be put
                // back to -1 or the bad text would pass as 12.
                if (r.ec != std::errc() || r.ptr != v.data() + v.size()) n = -1;
            }
            if (a == "--bench-frames") {
                if (n <= 0) return R::failure("--bench-frames needs a whole number above 0");
                o.benchFrames = static_cast<std::size_t>(n);
            } else {
                if (n < 0 || n > 4) return R::failure("--quality needs a level 0..4");
                o.quality = n;
            }
        } else if (a == "--seed") {
            if (!value(v)) return R::failure("--seed needs a number");
            // o.seed is unsigned, so from_chars refuses a minus sign, and a number too big for 64
            // bits comes back as an error instead of wrapping round.
            auto r = std::from_chars(v.data(), v.data() + v.size(), o.seed);
            if (r.ec != std::errc() || r.ptr != v.data() + v.size()) return R::failure("--seed needs a whole number");
        } else {
            return R::failure("unknown option \"" + std::string(a) + "\"");
        }
    }
    // Reached only when every argument was understood; --help does not cut the loop short, so a
    // bad option beside it still fails. An option with a value that is given twice keeps the last
    // one, apart from the overlays.
    return o;
}

}  // namespace app
