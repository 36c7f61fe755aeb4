#include "app/window/SceneRenderer.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <string>

#include "app/window/WindowApp.h"
#include "app/window/WindowSubsystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Quality.h"
#include "platform/world/Scene.h"

namespace plat {
namespace {

std::string shotPath(const std::string& name) { return (std::filesystem::temp_directory_path() / name).string(); }

// A camera at the back drawing a box, and a second camera of higher depth.
struct TwoCameras {
    Camera::Clear topClear;
    Rect topViewport;
    int camerasDrawn;
};

TEST(SceneRendererTest, ACameraPaintedOverWholeByALaterOneIsNotDrawn) {
    const TwoCameras cases[] = {
        {Camera::Clear::Sky, {0, 0, 1, 1}, 1},              // the sky covers every pixel
        {Camera::Clear::SolidColor, {0, 0, 1, 1}, 1},       // so does a solid clear
        {Camera::Clear::DepthOnly, {0, 0, 1, 1}, 2},        // the back camera shows through
        {Camera::Clear::Sky, {0.7f, 0.7f, 0.3f, 0.3f}, 2},  // a corner view (a radar) covers a part only
    };
    int n = 0;
    for (const auto& c : cases) {
        std::string name = "TwoCameras" + std::to_string(n++);
        Scenes::define(name, [c](World& w) -> Status {
            auto& back = w.createObject("Back");
            back.add<Camera>().depth = -10;
            back.transform().setPosition({0, 1, -5});
            auto& top = w.createObject("Top");
            top.setTag("MainCamera");
            auto& cam = top.add<Camera>();
            cam.clear = c.topClear;
            cam.viewport = c.topViewport;
            top.transform().setPosition({0, 1, -5});
            w.createObject("Box").add<MeshRenderer>();
            return success();
        });
        WindowOptions o;
        o.startScene = name;
        int drawn = -1;
        o.drive = [&](World& w, WindowSubsystem& ws) {
            w.frame();
            drawn = ws.lastRender().cameras;
            return 0;
        };
        ASSERT_EQ(runWindow(o, Services{}), 0);
        EXPECT_EQ(drawn, c.camerasDrawn) << name;
    }
}

struct Shot {
    unsigned char* px = nullptr;
    int w = 0, h = 0, n = 0;
    explicit Shot(const std::string& path) { px = stbi_load(path.c_str(), &w, &h, &n, 3); }
    ~Shot() { stbi_image_free(px); }
    const unsigned char* at(int x, int y) const { return px + (static_cast<std::size_t>(y) * w + x) * 3; }
};

// The lit box on a plane under the sky, with the sun's shadow falling towards the camera.
Status boxScene(World& w) {
    auto& cam = w.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.add<Camera>();
    // Looking up a little: the top of the picture is high sky, the box below the middle.
    cam.transform().setPosition({0, 1, -7});
    cam.transform().lookAt({0, 2.5f, 0});
    auto& sun = w.createObject("Sun");
    sun.add<Light>();
    sun.transform().setEulerAngles({50, 30, 0});
    auto& ground = w.createObject("Ground");
    ground.add<MeshRenderer>().shape = PrimitiveShape::Plane;
    ground.get<MeshRenderer>()->color = {0.43f, 0.55f, 0.24f, 1};
    ground.transform().setLocalScale({2, 1, 2});
    auto& box = w.createObject("Box");
    box.add<MeshRenderer>().color = {0.95f, 0.72f, 0.02f, 1};
    box.transform().setPosition({0, 0.5f, 0});
    return success();
}

TEST(SceneRendererTest, LowerGraphicsLevelsGiveUpSkyShadowsAndResolution) {
    Scenes::define("QualityBox", boxScene);
    // Row 10 is sky: the gradient is bluer than the horizon colour a plain clear gives.
    struct Level {
        int level;
        bool gradient;
        bool shadows;
    } levels[] = {{0, false, false}, {1, false, true}, {2, true, true}, {4, true, true}};
    for (const auto& l : levels) {
        WindowOptions o;
        o.startScene = "QualityBox";
        o.quality = l.level;
        o.screenshotPath = shotPath("gb-quality-" + std::to_string(l.level) + ".png");
        o.seconds = 0.05;
        std::filesystem::remove(o.screenshotPath);
        ASSERT_EQ(runWindow(o, Services{}), 0) << l.level;
        Shot s(o.screenshotPath);
        ASSERT_TRUE(s.px) << l.level;
        EXPECT_EQ(s.w, 1280) << "the picture keeps the window's size at any render scale";
        const unsigned char* sky = s.at(640, 10);
        bool plain = std::abs(sky[0] - 135) <= 2 && std::abs(sky[1] - 181) <= 2 && std::abs(sky[2] - 224) <= 2;
        EXPECT_EQ(!plain, l.gradient) << l.level << ": " << int(sky[0]) << "," << int(sky[1]) << "," << int(sky[2]);
        EXPECT_EQ(Quality::detail(l.level).shadowSize > 0, l.shadows);
        const unsigned char* box = s.at(640, 540);
        EXPECT_GT(box[0], box[2] + 80) << l.level << ": the box is drawn";
    }
    EXPECT_LT(Quality::detail(0).renderScale, Quality::detail(2).renderScale);
}

}  // namespace
}  // namespace plat
