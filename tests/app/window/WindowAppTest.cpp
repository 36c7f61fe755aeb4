/*
 * Runs a window whose scene asks the shell to quit in its third frame, and checks that the loop
 * stops there and that settings are committed. The test keeps its own pointers to the settings
 * store and shell it passes in, so it can read them after runWindow has returned.
 */
#include "app/window/WindowApp.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/render/Camera.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/RecordingShell.h"
#include "platform/world/Scene.h"
#include "platform/world/World.h"

namespace plat {
namespace {

// Asks the shell to quit in its third frame, as the menu's Exit -> Yes does.
class QuitOnThirdFrame final : public Behaviour {
public:
    // Static because the test cannot reach the behaviour once the world is gone; the test resets
    // it before the run.
    static inline int frames = 0;

protected:
    void onUpdate() override {
        if (++frames != 3) return;
        World::current().services().settings->setInt("LeftAt", frames);
        World::current().services().shell->quit();
    }
};

TEST(WindowAppTest, AQuitAskedByTheGameEndsTheLoopAndSavesOnTheWayOut) {
    Scenes::define("Quitting", [](World& w) -> Status {
        w.createObject("Main Camera").add<Camera>();
        w.createObject("Quitter").add<QuitOnThirdFrame>();
        return success();
    });
    QuitOnThirdFrame::frames = 0;
    auto settings = std::make_shared<MemorySettingsStore>();
    auto shell = std::make_shared<RecordingShell>();
    Services services;
    services.settings = settings;
    services.shell = shell;
    WindowOptions o;
    o.startScene = "Quitting";
    o.fixedDt = 1.0 / 64;
    o.paced = false;
    // Ignoring the quit would run 640 frames at this step, which the frame count below would show.
    o.seconds = 10;  // the loop's own end, far past the quit
    ASSERT_EQ(runWindow(o, services), 0);
    EXPECT_EQ(shell->quits, 1);
    EXPECT_EQ(QuitOnThirdFrame::frames, 3) << "frames ran after the quit";
    EXPECT_EQ(settings->getInt("LeftAt"), 3);
    EXPECT_GE(settings->commits(), 1);
}

}  // namespace
}  // namespace plat
