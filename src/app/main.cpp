#include <iostream>

#include "app/AppOptions.h"
#include "app/HeadlessApp.h"

#if GB_WINDOW
#include "app/AppContext.h"
#include "app/window/WindowApp.h"
#include "platform/core/Log.h"
#endif

namespace {
#if GB_WINDOW
int runWindowed(const app::AppOptions& o) {
    plat::Log::setEcho(true);
    auto prepared = app::prepareApp(o, /*headless=*/false);
    if (!prepared) {
        std::cerr << "groundbreak: " << prepared.error() << "\n";
        return 2;
    }
    auto& c = prepared.value();
    plat::WindowOptions w;
    w.assetsDir = c.assets.string();
    w.startScene = c.startScene;
    w.screenshotPath = o.screenshot;
    w.seconds = o.seconds.value_or(0);
    w.world.seed = o.seed;
    w.world.physicsStep = 1.0 / 60;
    return plat::runWindow(w, c.services);
}
#endif
}  // namespace

int main(int argc, char** argv) {
    auto options = app::AppOptions::parse(argc, argv);
    if (!options) {
        std::cerr << "groundbreak: " << options.error() << "\n" << app::AppOptions::usage();
        return 2;
    }
    const auto& o = options.value();
    if (o.help) {
        std::cout << app::AppOptions::usage();
        return 0;
    }
#if GB_WINDOW
    if (!o.headless && o.script.empty()) return runWindowed(o);
#else
    if (!o.headless) std::cerr << "groundbreak: built without the window; running headless\n";
#endif
    return app::runHeadless(o);
}
