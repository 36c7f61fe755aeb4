#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Result.h"

namespace app {

// Command-line options of the groundbreak program.
struct AppOptions {
    bool headless = false;
    bool help = false;
    std::string script;             // play script to run (headless, or in the window)
    std::optional<double> fixedDt;  // seconds per frame; headless default 1/64
    std::string dataDir;            // "" -> plat::Files::defaultDataDir()
    bool freshData = false;         // delete the game's files in dataDir first
    std::uint64_t seed = 1;
    std::string assets;                       // "" -> $GB_ASSETS, else the source tree's assets/
    std::vector<std::string> assetsOverlays;  // more folders that add files (test scenes); never shadow assets/
    std::string scene;                        // start here instead of app.json's startScene
    std::optional<double> seconds;            // stop after this much clock time
    std::string screenshot;                   // window: with --seconds, save a PNG of the last frame and quit
    std::string record;                       // window: write the session's input here as a play script
    std::string screenshotDir = ".";          // where a script's `screenshot NAME.png` lines save
    std::size_t benchFrames = 0;              // window: the closing frame figures cover only the last N frames
    std::optional<int> quality;               // graphics level for this run (else the renderer's default)
    bool unpaced = false;                     // window: frames as fast as they go

    static plat::Result<AppOptions> parse(int argc, char** argv);
    static const char* usage();
};

}  // namespace app
