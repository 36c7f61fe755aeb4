#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <string>

#include "app/window/WindowApp.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/world/Scene.h"

namespace plat {
namespace {

struct Pixel {
    int r, g, b;
};

class Png {
public:
    explicit Png(const std::string& path) { data_ = stbi_load(path.c_str(), &w_, &h_, &n_, 3); }
    ~Png() { stbi_image_free(data_); }
    bool ok() const { return data_ != nullptr; }
    int width() const { return w_; }
    int height() const { return h_; }
    // x from the left, y from the top.
    Pixel at(int x, int y) const {
        const unsigned char* p = data_ + (static_cast<std::size_t>(y) * w_ + x) * 3;
        return {p[0], p[1], p[2]};
    }

private:
    unsigned char* data_ = nullptr;
    int w_ = 0, h_ = 0, n_ = 0;
};

Status buildBoxOnPlane(World& w) {
    auto& cam = w.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.add<Camera>();
    cam.transform().setPosition({0, 3, -7});
    cam.transform().lookAt({0, 0.5f, 0});
    auto& sun = w.createObject("Sun");
    sun.add<Light>();
    sun.transform().setEulerAngles({50, 30, 0});
    auto& ground = w.createObject("Ground");
    auto& gr = ground.add<MeshRenderer>();
    gr.shape = PrimitiveShape::Plane;
    gr.color = {0x6E / 255.f, 0x8B / 255.f, 0x3D / 255.f};
    ground.transform().setLocalScale({2, 1, 2});
    auto& box = w.createObject("Box");
    auto& br = box.add<MeshRenderer>();
    br.color = {0xF2 / 255.f, 0xB7 / 255.f, 0x05 / 255.f};  // construction yellow
    box.transform().setPosition({0, 0.5f, 0});
    box.transform().setEulerAngles({0, 30, 0});
    return success();
}

std::string shotPath(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

TEST(RenderSmokeTest, LitBoxOnAPlaneUnderTheSky) {
    Scenes::define("RenderSmoke", buildBoxOnPlane);
    WindowOptions o;
    o.startScene = "RenderSmoke";
    o.screenshotPath = shotPath("gb-render-smoke.png");
    o.seconds = 0.1;
    std::filesystem::remove(o.screenshotPath);
    ASSERT_EQ(runWindow(o, Services{}), 0);

    Png png(o.screenshotPath);
    ASSERT_TRUE(png.ok());
    ASSERT_EQ(png.width(), 1280);
    ASSERT_EQ(png.height(), 720);
    Pixel sky = png.at(640, 10), box = png.at(640, 360), ground = png.at(60, 700);
    // Sky: blue, between the horizon #87B5E0 and the zenith #3B6EA8.
    EXPECT_GT(sky.b, sky.r + 40) << sky.r << "," << sky.g << "," << sky.b;
    EXPECT_GT(sky.b, 150);
    // The box: yellow (red and green high, blue low).
    EXPECT_GT(box.r, 120) << box.r << "," << box.g << "," << box.b;
    EXPECT_GT(box.r, box.b + 80);
    EXPECT_GT(box.g, box.b + 40);
    // The ground: grass, green above red and blue.
    EXPECT_GT(ground.g, ground.r) << ground.r << "," << ground.g << "," << ground.b;
    EXPECT_GT(ground.g, ground.b + 20);
}

}  // namespace
}  // namespace plat
