#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <string>

#include <SDL.h>
#include "app/window/WindowApp.h"

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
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

Status buildBoxOnPlaneLit(World& w, bool shadows) {
    auto& cam = w.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.add<Camera>();
    cam.transform().setPosition({0, 3, -7});
    cam.transform().lookAt({0, 0.5f, 0});
    auto& sun = w.createObject("Sun");
    sun.add<Light>().castShadows = shadows;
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

Status buildBoxOnPlane(World& w) { return buildBoxOnPlaneLit(w, true); }

std::string shotPath(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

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

SceneObject& uiObject(World& w, const char* name, Transform& parent, const char* preset, Vec2 pos, Vec2 size) {
    auto& o = w.createObject(name, &parent);
    auto& rt = o.add<RectTransform>();
    rt.setAnchorPreset(preset);
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return o;
}

// The box scene with a HUD: a yellow play button bottom centre, a disabled
// pause button top right, a counter panel top left and a crane slider.
Status buildHud(World& w) {
    if (auto s = buildBoxOnPlane(w); !s) return s;
    auto& canvas = w.createObject("UI");
    canvas.add<Canvas>();
    auto& play = uiObject(w, "Play", canvas.transform(), "bottom-centre", {0, 60}, {240, 80});
    play.add<Image>().colour = {0xF2 / 255.f, 0xB7 / 255.f, 0x05 / 255.f, 1};
    play.add<Button>();
    auto& label = uiObject(w, "Label", play.transform(), "stretch", {0, 0}, {0, 0});
    auto& t = label.add<Text>();
    t.text = "PLAY";
    t.fontSize = 40;
    t.colour = {0x1E / 255.f, 0x2A / 255.f, 0x38 / 255.f, 1};
    auto& pause = uiObject(w, "Pause", canvas.transform(), "top-right", {-20, -20}, {64, 64});
    pause.add<Image>().colour = {0x1E / 255.f, 0x2A / 255.f, 0x38 / 255.f, 0.85f};
    pause.add<Button>().interactable = false;
    auto& counter = uiObject(w, "Counter", canvas.transform(), "top-left", {20, -20}, {220, 64});
    counter.add<Image>().colour = {0x1E / 255.f, 0x2A / 255.f, 0x38 / 255.f, 0.85f};
    auto& ct = uiObject(w, "Text", counter.transform(), "stretch", {0, 0}, {0, 0}).add<Text>();
    ct.text = "Loads 3 / 10";
    ct.fontSize = 28;
    auto& boom = uiObject(w, "Boom", canvas.transform(), "middle-right", {-30, 0}, {60, 260});
    auto& sl = boom.add<Slider>();
    sl.direction = Slider::Direction::BottomToTop;
    sl.minValue = -1;
    sl.setValueWithoutNotify(0.5f);
    return success();
}

TEST(RenderSmokeTest, HudButtonIsDrawnAndTakesARealClick) {
    Scenes::define("RenderHud", buildHud);
    WindowOptions o;
    o.screenshotPath = shotPath("gb-render-hud.png");
    o.seconds = 0.1;
    std::filesystem::remove(o.screenshotPath);
    int clicks = 0;
    ASSERT_EQ(runWindow(o, Services{},
                        [&](World& w) {
                            if (!w.loadNow("RenderHud")) return false;
                            w.findPath("UI/Play")->get<Button>()->onClick.add([&] { ++clicks; });
                            // Through SDL's queue, as a mouse would: the window's own input path.
                            SDL_Event e{};
                            e.type = SDL_MOUSEMOTION;
                            e.motion.x = 640;
                            e.motion.y = 620;
                            SDL_PushEvent(&e);
                            e = SDL_Event{};
                            e.type = SDL_MOUSEBUTTONDOWN;
                            e.button.button = SDL_BUTTON_LEFT;
                            e.button.x = 640;
                            e.button.y = 620;
                            SDL_PushEvent(&e);
                            e.type = SDL_MOUSEBUTTONUP;
                            SDL_PushEvent(&e);
                            return true;
                        }),
              0);
    EXPECT_EQ(clicks, 1);

    Png png(o.screenshotPath);
    ASSERT_TRUE(png.ok());
    // Play spans x 520..760, y 580..660 (reference = window size here).
    Pixel button = png.at(535, 600);
    EXPECT_GT(button.r, 200) << button.r << "," << button.g << "," << button.b;
    EXPECT_GT(button.g, 150);
    EXPECT_LT(button.b, 60);
    int dark = 0;  // the label's dark letters inside the button
    for (int y = 595; y < 645; ++y)
        for (int x = 580; x < 700; ++x)
            if (Pixel p = png.at(x, y); p.r < 80 && p.g < 80) ++dark;
    EXPECT_GT(dark, 150);
    // Letters, not the boxes they sit in (about 1,000 pixels against 2,400 when
    // the font atlas's coverage does not reach the blend).
    EXPECT_LT(dark, 1600);
    // The counter panel top left is dark blue over the sky.
    Pixel panel = png.at(30, 30);
    EXPECT_LT(panel.r, 80) << panel.r << "," << panel.g << "," << panel.b;
    EXPECT_LT(panel.b, 110);
}

// Shadows must not depend on how much is drawn: the box scene with `extra`
// small crates in rows behind it, rendered with the sun's shadows on and off.
// Returns how many pixels the shadows darken by more than 20 levels.
int shadowedPixels(int extra) {
    auto render = [extra](bool shadows) {
        std::string name = "ShadowCount" + std::to_string(extra) + (shadows ? "On" : "Off");
        Scenes::define(name, [extra, shadows](World& w) -> Status {
            if (auto s = buildBoxOnPlaneLit(w, shadows); !s) return s;
            for (int i = 0; i < extra; ++i) {
                auto& o = w.createObject("Crate");
                o.add<MeshRenderer>().color = {0.78f, 0.63f, 0.40f, 1};
                o.transform().setPosition(
                    {static_cast<float>(i % 40) * 0.5f - 10, 0.1f, 6 + static_cast<float>(i / 40) * 0.5f});
                o.transform().setLocalScale({0.2f, 0.2f, 0.2f});
            }
            return success();
        });
        WindowOptions o;
        o.startScene = name;
        o.screenshotPath = shotPath(("gb-" + name + ".png").c_str());
        o.seconds = 0.05;
        std::filesystem::remove(o.screenshotPath);
        EXPECT_EQ(runWindow(o, Services{}), 0);
        return o.screenshotPath;
    };
    Png on(render(true)), off(render(false));
    if (!on.ok() || !off.ok()) return -1;
    int darker = 0;
    for (int y = 360; y < on.height(); ++y)  // the ground in front of the camera
        for (int x = 0; x < on.width(); ++x) {
            Pixel a = on.at(x, y), b = off.at(x, y);
            if ((b.r + b.g + b.b) - (a.r + a.g + a.b) > 60) ++darker;
        }
    return darker;
}

TEST(RenderSmokeTest, ShadowsStayWithManyPrimitivesOnScreen) {
    // The sun stands behind the camera: the box's shadow shows as a strip of
    // about 300 pixels beside it; without shadows nothing darkens at all.
    for (int extra : {0, 400}) EXPECT_GT(shadowedPixels(extra), 150) << extra << " extra primitives";
}

}  // namespace
}  // namespace plat
