/*
 * Checks the window's tools by the pixels they leave behind: script screenshots, the loading panel
 * and the inspector. Each test defines a scene around redBox and hands runWindow a drive callback
 * that steps the world itself, so the number of frames is exact. Pictures go to the temp directory
 * and are read back with pixel once runWindow has returned. Old pictures are removed first, so a
 * run that writes nothing cannot pass on a file left by an earlier one.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include <array>
#include <filesystem>
#include <sstream>

#include <SDL.h>
#include "app/window/WindowApp.h"
#include "app/window/WindowSubsystem.h"

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/script/ScriptRunner.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/Scene.h"

namespace plat {
namespace {

std::string tmp(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

// Asks stb_image for three channels whatever the file holds, so the step between pixels is always
// 3 bytes. Rows count from the top. An unreadable file gives -1 in each channel, below any real
// colour, but x and y are not checked against the picture's size.
std::array<int, 3> pixel(const std::string& png, int x, int y) {
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(png.c_str(), &w, &h, &n, 3);
    if (!px) return {-1, -1, -1};
    const unsigned char* p = px + (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x) * 3;
    std::array<int, 3> out{p[0], p[1], p[2]};
    stbi_image_free(px);
    return out;
}

void redBox(World& w) {
    auto& cam = w.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.add<Camera>();
    cam.transform().setPosition({0, 1, -5});
    // Aiming at the box's centre puts it in the middle of the picture, where the screenshot test
    // samples it.
    cam.transform().lookAt({0, 0.5f, 0});
    w.createObject("Sun").add<Light>().transform().setEulerAngles({50, 30, 0});
    auto& box = w.createObject("Box");
    box.add<MeshRenderer>().color = {0.88f, 0.32f, 0.32f, 1};
    box.transform().setPosition({0, 0.5f, 0});
    box.transform().setLocalScale({4, 3, 1});
}

TEST(WindowToolsTest, ScriptScreenshotsShowTheWorldAsItIsWithoutRunningAFrame) {
    Scenes::define("Shots", [](World& w) -> Status {
        redBox(w);
        return success();
    });
    std::string shot = tmp("gb-script-shot.png");
    std::filesystem::remove(shot);
    std::uint64_t framesAtEnd = 0;
    std::string out;
    WindowOptions o;
    o.fixedDt = 1.0 / 64;
    o.paced = false;
    o.drive = [&](World& world, WindowSubsystem& ws) {
        std::ostringstream s;
        ScriptRunner runner(world, nullptr, s, {"shots.play", "Shots"});
        // An empty string tells the runner that the picture was written; other text becomes the
        // reason in its failure line.
        runner.setScreenshotHook([&ws](const std::string& f) { return ws.captureNow(f) ? "" : "cannot write " + f; });
        // The bad path is the fourth line of the script, which is where the 4 in the expected
        // message comes from.
        int code = runner.runText("start\nframes 2\nscreenshot " + shot + "\nscreenshot /no/such/dir/x.png\n");
        framesAtEnd = world.frameCount();
        out = s.str();
        return code;
    };
    EXPECT_EQ(runWindow(o, Services{}), 1);  // the second screenshot cannot be written
    EXPECT_EQ(framesAtEnd, 3u);              // the load frame and two more; screenshots run none
    EXPECT_NE(out.find("shots.play:4: screenshot /no/such/dir/x.png: cannot write"), std::string::npos) << out;
    EXPECT_NE(out.find("0 passed, 1 failed"), std::string::npos) << out;
    auto box = pixel(shot, 640, 360);
    EXPECT_GT(box[0], 150) << box[0] << "," << box[1] << "," << box[2];
    // The box's own blue is 0.32 of 255, about 82, so red must be high and blue low for this to be
    // the box.
    EXPECT_LT(box[2], 110);
}

// A behaviour that asks for the next scene, and for a picture of the frame that asks.
class AskToLoad final : public Behaviour {
public:
    std::string shot;

protected:
    void onUpdate() override {
        // Both requests are made in the same update, so the picture is of the frame that still
        // shows the old scene. The test's drive runs five frames, which leaves two for the load to
        // happen.
        if (++n_ != 3) return;
        World::current().requestLoad("Landing", false);
        World::current().subsystem<WindowSubsystem>()->requestScreenshot(shot);
    }

private:
    int n_ = 0;
};

TEST(WindowToolsTest, TheFrameBeforeALoadCarriesALoadingPanelUnlessTheSceneShowsItsOwn) {
    struct Case {
        bool ownLoading;
        // The upper bounds hold over any background: the panel's blue is 56 * 0.85, about 48, and
        // pure white behind it adds 0.15 * 255, about 38, giving 86 against a limit of 100. Red
        // comes to at most 64 and green to 74 in the same way.
        std::array<int, 3> lo, hi;  // the centre pixel's range
    };
    // The panel is #1E2A38 at 85 % over the scene; the scene's own "Loading" image is yellow.
    const Case cases[] = {{false, {0, 0, 0}, {70, 80, 100}}, {true, {200, 150, 0}, {255, 215, 60}}};
    for (const Case& c : cases) {
        std::string shot = tmp(c.ownLoading ? "gb-loading-own.png" : "gb-loading.png");
        std::filesystem::remove(shot);
        // Takes c by reference, which holds because cases outlives the run, and its own copy of
        // shot. Both passes define the same scene names, so the second depends on its builder
        // being the one used.
        Scenes::define("Leaving", [&c, shot](World& w) -> Status {
            redBox(w);
            w.createObject("Asker").add<AskToLoad>().shot = shot;
            if (c.ownLoading) {
                auto& ui = w.createObject("UI");
                ui.add<Canvas>();
                auto& l = w.createObject("Loading", &ui.transform());
                // Stretched over the whole canvas, so the sampled pixel is yellow unless the
                // built-in panel is drawn over it.
                l.add<RectTransform>().setAnchorPreset("stretch");
                l.add<Image>().colour = {0xF2 / 255.f, 0xB7 / 255.f, 0x05 / 255.f, 1};
            }
            return success();
        });
        Scenes::define("Landing", [](World& w) -> Status {
            w.createObject("Main Camera").add<Camera>();
            return success();
        });
        std::string landed;
        WindowOptions o;
        o.startScene = "Leaving";
        o.fixedDt = 1.0 / 64;
        o.paced = false;
        o.drive = [&](World& world, WindowSubsystem&) {
            for (int i = 0; i < 5; ++i) world.frame();
            landed = world.activeScene() ? world.activeScene()->name() : "";
            return 0;
        };
        ASSERT_EQ(runWindow(o, Services{}), 0);
        EXPECT_EQ(landed, "Landing");
        auto p = pixel(shot, 640 - 130, 360);  // inside the panel, left of its text
        for (int k = 0; k < 3; ++k) {
            EXPECT_GE(p[k], c.lo[k]) << "own loading " << c.ownLoading << ": " << p[0] << "," << p[1] << "," << p[2];
            EXPECT_LE(p[k], c.hi[k]) << "own loading " << c.ownLoading << ": " << p[0] << "," << p[1] << "," << p[2];
        }
    }
}

}  // namespace
}  // namespace plat

namespace plat {
namespace {

TEST(WindowToolsTest, F1OpensTheInspectorOverTheGame) {
    Scenes::define("Inspected", [](World& w) -> Status {
        redBox(w);
        return success();
    });
    std::string shot = tmp("gb-inspector.png");
    std::filesystem::remove(shot);
    bool open = false;
    WindowOptions o;
    o.startScene = "Inspected";
    o.fixedDt = 1.0 / 64;
    o.paced = false;
    o.drive = [&](World& world, WindowSubsystem& ws) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_F1;
        // Queued before the first frame, so the key press goes through the window's normal event
        // handling and not through a direct call to open the inspector.
        SDL_PushEvent(&e);
        ws.inspector().select(world.findPath("Box"));
        for (int i = 0; i < 3; ++i) world.frame();
        open = ws.inspector().open;
        // A failed capture becomes a non-zero exit code, which stops the test before it reads a
        // missing picture.
        return ws.captureNow(shot) ? 0 : 1;
    };
    ASSERT_EQ(runWindow(o, Services{}), 0);
    EXPECT_TRUE(open);
    // The inspector's window top left (16, 60) on: ImGui's dark grey, where the sky was.
    auto p = pixel(shot, 40, 140);
    EXPECT_LT(p[2], 90) << p[0] << "," << p[1] << "," << p[2];
}

}  // namespace
}  // namespace plat
