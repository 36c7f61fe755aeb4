#pragma once
#include <functional>
#include <string>

#include "platform/services/Services.h"
#include "platform/world/World.h"

namespace plat {

struct WindowOptions {
    std::string assetsDir;       // recipes in audio/, fonts in fonts/ (else the system's DejaVu)
    std::string startScene;      // loaded before the first frame when not empty
    std::string screenshotPath;  // with seconds: render that much game time, save a PNG, quit
    double seconds = 0;          // > 0: quit after this much game time
    int width = 1280, height = 720;
    bool fpsOverlay = false;  // F2 toggles it
    WorldOptions world;
};

// Opens the window and plays: makes the world with `services` (their audio
// becomes the window's mixer), calls `setup` on it (scene sources, start-up
// work; returning false quits with 1), loads options.startScene, then runs
// frames paced to 60 per second until the window closes. With a screenshot
// the clock is fixed at 1/60 s and frames run unpaced. Returns the exit code:
// 0, or 1 when the window, the setup or the screenshot failed.
int runWindow(const WindowOptions& options, Services services,
              const std::function<bool(World&)>& setup = {});

}  // namespace plat
