#pragma once
#include <chrono>
#include <functional>
#include <string>

#include "platform/services/Services.h"
#include "platform/world/World.h"

namespace plat {

class WindowSubsystem;

struct WindowOptions {
    std::string assetsDir;       // recipes in audio/, fonts in fonts/ (else the system's DejaVu)
    std::string startScene;      // loaded before the first frame when not empty
    std::string screenshotPath;  // with seconds: render that much game time, save a PNG, quit
    double seconds = 0;          // > 0: quit after this much game time
    int width = 1280, height = 720;
    bool fpsOverlay = false;        // F2 toggles it
    double fixedDt = 0;             // > 0: a fixed clock of this many seconds per frame (else the real one)
    bool paced = true;              // frames start every 1/60 s (or fixedDt); off: as fast as they go
    std::string recordPath;         // the session's input written here as a play script at the end
    int quality = -1;               // >= 0: this graphics level for the run
    bool driverQuality = false;     // without a quality: the level that suits the GL driver found
    std::size_t summaryFrames = 0;  // > 0: the closing frame figures cover only the last this many frames
    // Runs instead of the window's own frame loop (a play script calls
    // World::frame itself); its result is the exit code.
    std::function<int(World&, WindowSubsystem&)> drive;
    WorldOptions world;
    // When the program started, for the start-up figures (default: when the window starts).
    std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();
};

// Opens the window and plays: makes the world with `services` (their audio
// becomes the window's mixer), calls `setup` on it (scene sources, start-up
// work; returning false quits with 1), loads options.startScene, then runs
// frames (or options.drive) until the window closes. With a screenshot the
// clock is fixed at 1/60 s and frames run unpaced. Returns the exit code: 0,
// or 1 when the window, the setup or the screenshot failed, or drive's code.
int runWindow(const WindowOptions& options, Services services, const std::function<bool(World&)>& setup = {});

}  // namespace plat
