#include <gtest/gtest.h>

#include "app/window/WindowApp.h"
#include "app/window/WindowSubsystem.h"
#include "platform/world/World.h"

namespace plat {
namespace {

char* volatile leakSink = nullptr;

// Lost on purpose: the only pointer to it is dropped.
[[gnu::noinline]] void plantedLeak() {
    leakSink = new char[64];
    leakSink = nullptr;
}

// Run only by the sanitizer build's window/planted-leak check (CMakeLists.txt),
// which passes when LeakSanitizer reports this leak: the suppression for the GL
// driver must not hide leaks of our own made while a window was open.
TEST(LeakCheck, DISABLED_PlantedLeakIsReported) {
    WindowOptions o;
    o.fixedDt = 1.0 / 64;
    o.paced = false;
    o.drive = [](World& world, WindowSubsystem&) {
        world.frame();
        plantedLeak();
        return 0;
    };
    EXPECT_EQ(runWindow(o, Services{}), 0);
}

}  // namespace
}  // namespace plat
