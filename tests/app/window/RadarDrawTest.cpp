#include <gtest/gtest.h>
#include <stb_image.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/window/WindowApp.h"
#include "app/window/WindowSubsystem.h"
#include "platform/data/Assets.h"
#include "platform/data/Template.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/Behaviour.h"
#include "platform/world/Scene.h"

namespace plat {
namespace {

// Runs `fn` in the late phase of every frame (the test's hand inside the loop).
class EachFrame final : public Behaviour {
public:
    std::function<void(long)> fn;
    long n = 0;

protected:
    void onLateUpdate() override {
        if (fn) fn(++n);
    }
};

constexpr Color kRadarBack{0.05f, 0.16f, 0.12f, 1};
constexpr int kInsetX = 40, kInsetY = 60, kInsetSize = 240;  // screen pixels, from the top left

MeshRenderer& box(World& w, const char* name, Vec3 at, Vec3 scale, Color c) {
    auto& o = w.createObject(name);
    o.transform().setPosition(at);
    o.transform().setLocalScale(scale);
    auto& r = o.add<MeshRenderer>();
    r.color = c;
    return r;
}

// A yard seen by the main camera, a radar mark (the real prefab) on the
// "Radar" layer 30 m ahead of the player, and the radar: a top-down box view
// of "Radar" only, drawn into a round HUD inset. A big orange shed stands
// right under the radar view: the radar must not draw it.
struct RadarProbe {
    Vec3 markNdc;
};

TEST(RadarDrawTest, TheRoundInsetShowsTheBlipAndNothingOfTheScene) {
    auto probe = std::make_shared<RadarProbe>();
    auto assets = Assets::create(GB_SOURCE_ASSETS);
    assets->layers();
    Scenes::define("RadarDraw", [probe, assets](World& w) -> Status {
        auto& main = w.createObject("Main Camera");
        main.setTag("MainCamera");
        main.add<Camera>().setHiddenLayers({"Radar", "Invisible"});
        main.transform().setPosition({0, 25, -45});
        main.transform().lookAt({0, 0, 10});
        w.createObject("Sun").add<Light>().transform().setEulerAngles({50, 30, 0});
        box(w, "Ground", {0, -0.5f, 0}, {300, 1, 300}, {0.43f, 0.55f, 0.24f});
        box(w, "Shed", {-12, 3, 12}, {14, 6, 10}, {0.95f, 0.45f, 0.05f});

        auto& ui = w.createObject("UI");
        ui.add<Canvas>();
        auto& area = w.createObject("RadarArea", &ui.transform());
        auto& rt = area.add<RectTransform>();
        rt.setAnchorPreset("top-left");
        rt.anchoredPosition = {static_cast<float>(kInsetX), -static_cast<float>(kInsetY)};
        rt.sizeDelta = {static_cast<float>(kInsetSize), static_cast<float>(kInsetSize)};

        auto& radarCam = w.createObject("RadarCam");
        radarCam.transform().setPosition({0, 100, 0});
        radarCam.transform().setEulerAngles({90, 0, 0});
        auto& cam = radarCam.add<Camera>();
        cam.setDrawnLayers({"Radar"});
        cam.orthographic = true;
        cam.orthographicSize = 55;
        cam.round = true;
        cam.unlit = true;
        cam.clear = Camera::Clear::SolidColor;
        cam.clearColor = kRadarBack;
        cam.depth = 10;
        cam.viewportRect = Ref<RectTransform>(rt);

        SceneObject& mark =
            instantiate(Template(assets, "prefabs/radar/blip.json"), Vec3{0, 0, 30}, Quat::euler(90, 0, 0));
        auto& hand = w.createObject("Hand").add<EachFrame>();
        Transform* markAt = &mark.transform();
        hand.fn = [probe, markAt](long n) {
            if (n == 4) {
                auto& r = World::current().subsystem<WindowSubsystem>()->renderer();
                probe->markNdc = r.lastViewProjection().transformPoint(markAt->position());  // the radar drew last
            }
        };
        return success();
    });
    WindowOptions o;
    o.startScene = "RadarDraw";
    o.screenshotPath = (std::filesystem::temp_directory_path() / "gb-radar-draw.png").string();
    o.seconds = 6.0 / 60;
    ASSERT_EQ(runWindow(o, Services{}), 0);

    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(o.screenshotPath.c_str(), &w, &h, &n, 3);
    ASSERT_TRUE(px);
    ASSERT_EQ(w, 1280);
    auto at = [&](int x, int y) {
        const unsigned char* p = px + (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x) * 3;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    auto near = [](std::array<int, 3> p, Color c) {
        return std::abs(p[0] - std::lround(c.r * 255)) <= 3 && std::abs(p[1] - std::lround(c.g * 255)) <= 3 &&
               std::abs(p[2] - std::lround(c.b * 255)) <= 3;
    };
    const float cx = kInsetX + kInsetSize * 0.5f, cy = kInsetY + kInsetSize * 0.5f;
    // The blip where the mark projects in the inset: the prefab's red as it is (unlit, no fog).
    int bx = static_cast<int>(cx + probe->markNdc.x * kInsetSize * 0.5f);
    int by = static_cast<int>(cy - probe->markNdc.y * kInsetSize * 0.5f);
    EXPECT_NEAR(by, cy - 30.f / 55.f * kInsetSize * 0.5f, 2.f);  // 30 m ahead: up from the centre
    auto blip = at(bx, by);
    EXPECT_TRUE(near(blip, {0xFF / 255.f, 0x3B / 255.f, 0x30 / 255.f, 1}))
        << blip[0] << "," << blip[1] << "," << blip[2];

    // Everywhere else in the disc the radar's background: no ground, no sky,
    // and no shed, which lies under the inset's upper left (12 m left, 12 m ahead).
    for (auto [dx, dy] :
         std::array<std::pair<int, int>, 6>{{{0, 0}, {-25, -25}, {-30, -20}, {60, 60}, {-80, -10}, {40, -20}}}) {
        auto p = at(static_cast<int>(cx) + dx, static_cast<int>(cy) + dy);
        EXPECT_TRUE(near(p, kRadarBack)) << dx << "," << dy << ": " << p[0] << "," << p[1] << "," << p[2];
    }
    // Round: the inset's corners still show the main view.
    auto corner = at(kInsetX + 4, kInsetY + kInsetSize - 4);
    EXPECT_FALSE(near(corner, kRadarBack)) << corner[0] << "," << corner[1] << "," << corner[2];
    stbi_image_free(px);
}

}  // namespace
}  // namespace plat
