/*
 * Plays the game on a fixed clock with no window, in one of two ways. After the shared set-up a
 * world is built, and then either a play script drives it or the start scene is loaded and stepped
 * frame by frame. A run that gets going ends through finishSaving, which may change the exit code;
 * set-up failures return 2 directly.
 */
#include "app/HeadlessApp.h"

#include <cmath>
#include <iostream>

#include "app/AppContext.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/script/ScriptRunner.h"
#include "platform/services/Shell.h"
#include "platform/ui/UiDriver.h"
#include "platform/world/World.h"

namespace app {

int runHeadless(const AppOptions& o) {
    plat::Log::setEcho(true);
    auto prepared = prepareApp(o, /*headless=*/true);
    if (!prepared) {
        std::cerr << "groundbreak: " << prepared.error() << "\n";
        return 2;
    }
    // c, services and lib refer into `prepared`, which therefore has to stay alive until the
    // function returns.
    AppContext& c = prepared.value();
    plat::Services& services = c.services;
    auto& lib = c.library;
    std::string start = c.startScene;

    double dt = o.fixedDt.value_or(1.0 / 64);
    plat::WorldOptions wo;
    // Physics steps by the same dt as the clock, so a frame and a physics step cover the same span
    // of time.
    wo.physicsStep = dt;
    wo.seed = o.seed;
    plat::World world(services, std::make_unique<plat::FixedClock>(dt), wo);
    plat::InputSystem::of(world);
    plat::PhysicsWorld::of(world);
    plat::UiDriver::of(world);

    if (!o.script.empty()) {
        auto text = plat::PlayScript::readFile(o.script);
        if (!text) {
            std::cout << text.error() << "\n0 passed, 0 failed\n";
            return 2;
        }
        plat::ScriptRunner::Options ro;
        ro.file = o.script;
        ro.startScene = start;
        plat::ScriptRunner runner(world, lib, std::cout, ro);
        return finishSaving(c, runner.runText(text.value()));
    }

    if (start.empty() || !world.loadNow(start)) {
        std::cerr << "groundbreak: start scene \"" << start << "\" did not load\n";
        return 2;
    }
    // Rounds up so that the frames cover the whole time asked for: 0.1 s at 1/64 is 6.4 and gives
    // 7 frames. The small subtraction keeps a quotient that lands a hair above a whole number from
    // adding a frame. -1 means no limit, and the loop then runs until the shell reports a quit.
    long long frames = o.seconds ? static_cast<long long>(std::ceil(*o.seconds / dt - 1e-9)) : -1;
    for (long long i = 0; frames < 0 || i < frames; ++i) {
        world.frame();
        if (services.shell->quitRequested()) break;
    }
    return finishSaving(c, 0);
}

}  // namespace app
