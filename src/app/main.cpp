/*
 * Reads the options and sends the run to the window or to runHeadless. runWindowed translates the
 * options into WindowOptions, hands runWindow a callback that adds the notices to the world and,
 * for a script, another that drives the game. Bad options, an unreadable script and failed set-up
 * end with 2; after the window closes, finishSaving has the last word on the exit code.
 */
#include <chrono>
#include <iostream>

#include "app/AppOptions.h"
#include "app/HeadlessApp.h"
#include "platform/render/Quality.h"

#if GB_WINDOW
#include "app/AppContext.h"
#include "app/LevelTroubleWatch.h"
#include "app/SaveNotice.h"
#include "app/SaveTroubleWatch.h"
#include "app/ScreenshotPath.h"
#include "app/window/WindowApp.h"
#include "app/window/WindowSubsystem.h"
#include "platform/core/Log.h"
#include "platform/script/ScriptRunner.h"
#endif

namespace {
#if GB_WINDOW
int runWindowed(const app::AppOptions& o, std::chrono::steady_clock::time_point start) {
    plat::Log::setEcho(true);
    // Read before prepareApp, so an unreadable script ends the run before any set-up is done. The
    // text lives out here because the drive callback below uses it by reference.
    std::string scriptText;
    if (!o.script.empty()) {
        auto text = plat::PlayScript::readFile(o.script);
        if (!text) {
            std::cout << text.error() << "\n0 passed, 0 failed\n";
            return 2;
        }
        scriptText = std::move(text.value());
    }
    auto prepared = app::prepareApp(o, /*headless=*/false);
    if (!prepared) {
        std::cerr << "groundbreak: " << prepared.error() << "\n";
        return 2;
    }
    auto& c = prepared.value();
    plat::WindowOptions w;
    w.assetsDir = c.assets.string();
    w.screenshotPath = o.screenshot;
    w.seconds = o.seconds.value_or(0);
    w.recordPath = o.record;
    w.summaryFrames = o.benchFrames;
    w.paced = !o.unpaced;
    // 0 is a real quality level, so "not given" has to be -1. For seconds above, 0 can serve,
    // since parse accepts only values over 0.
    w.quality = o.quality.value_or(-1);
    w.driverQuality = true;
    w.processStart = start;
    w.world.seed = o.seed;
    w.world.physicsStep = 1.0 / 60;
    if (o.script.empty()) {
        w.startScene = c.startScene;
    } else {
        // The same fixed clock as headless, so a script plays out the same way; the script loads its scenes.
        w.fixedDt = o.fixedDt.value_or(1.0 / 64);
        // Physics follows the script's clock and replaces the 1/60 set above.
        w.world.physicsStep = w.fixedDt;
        // Captures by reference: o, c and scriptText all outlive the runWindow call below.
        w.drive = [&](plat::World& world, plat::WindowSubsystem& ws) {
            plat::ScriptRunner::Options ro;
            ro.file = o.script;
            ro.startScene = c.startScene;
            plat::ScriptRunner runner(world, c.library, std::cout, ro);
            runner.setScreenshotHook([&ws, &o](const std::string& file) -> std::string {
                // The name is checked first, so a refused one never reaches captureNow and the
                // script gets the reason as text.
                auto path = app::screenshotPath(o.screenshotDir, file);
                if (!path) return path.error();
                return ws.captureNow(path.value().string()) ? ""
                                                            : "cannot write the screenshot " + path.value().string();
            });
            return runner.runText(scriptText);
        };
    }
    std::string notice = c.notice;
    int code = plat::runWindow(w, c.services, [&c, notice](plat::World& world) {
        app::showSaveNotice(world, notice);
        app::watchSaveTrouble(world, c.store);
        app::watchLevelTrouble(world);
        return true;
    });
    return app::finishSaving(c, code);
}
#endif
}  // namespace

int main(int argc, char** argv) {
    // Taken before anything else so that the start time passed to the window includes option
    // parsing. A build without the window does not read it.
    [[maybe_unused]] auto start = std::chrono::steady_clock::now();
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
    // The window run gets its quality level through WindowOptions, so the setLevel call below
    // serves headless runs only.
    if (!o.headless) return runWindowed(o, start);
#else
    if (!o.headless) std::cerr << "groundbreak: built without the window; running headless\n";
#endif
    if (o.quality) plat::Quality::setLevel(*o.quality);
    if (!o.record.empty()) std::cerr << "groundbreak: --record needs the window; nothing is recorded\n";
    return app::runHeadless(o);
}
