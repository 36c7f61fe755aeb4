#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "app/window/WindowApp.h"
#include "app/window/WindowSubsystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/terrain/Terrain.h"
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

// A 64 × 64 m terrain seen from above at a slant: a low earth half (z < 32) and a raised grass half.
std::shared_ptr<TerrainData> twoLevels() {
    auto d = std::make_shared<TerrainData>(65, Vec3{64, 10, 64});
    TerrainData::Patch high(33, std::vector<float>(65, 0.6f));
    d->setHeights(0, 32, high);
    return d;
}

struct Probe {
    long rowsBefore = -1, rowsAfterEdit = -1, rowsIdle = -1;
    Vec3 dustNdc;
};

TEST(TerrainDrawTest, TerrainComponentsAreDrawnByHeightAndEditsPatchOnlyTheirRows) {
    auto probe = std::make_shared<Probe>();
    Scenes::define("TerrainDraw", [probe](World& w) -> Status {
        auto& cam = w.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.add<Camera>();
        cam.transform().setPosition({32, 60, -10});
        cam.transform().lookAt({32, 0, 32});
        w.createObject("Sun").add<Light>().transform().setEulerAngles({50, 30, 0});
        auto& ground = w.createObject("Ground");
        auto& t = ground.add<Terrain>();
        t.data = twoLevels();
        auto& dust = w.createObject("Dust");
        auto& ps = dust.add<ParticleSystem>();
        ps.burst = 60;
        ps.emissionRate = 0;
        ps.lifetime = 100;
        ps.gravity = 0;
        ps.speed = 0;
        ps.size = 4;
        ps.startColor = ps.endColor = {1, 1, 1, 1};
        dust.transform().setPosition({32, 20, 32});
        auto& hand = w.createObject("Hand").add<EachFrame>();
        Terrain* terrain = &t;
        hand.fn = [probe, terrain](long n) {
            auto& r = World::current().subsystem<WindowSubsystem>()->renderer();
            if (n == 3) {
                probe->rowsBefore = r.terrainRowsUploaded();
                terrain->data->setHeights(10, 10, TerrainData::Patch(2, std::vector<float>(3, 0.3f)));
            }
            if (n == 5) probe->rowsAfterEdit = r.terrainRowsUploaded();
            if (n == 7) {
                probe->rowsIdle = r.terrainRowsUploaded();
                probe->dustNdc = r.lastViewProjection().transformPoint({32, 20, 32});
            }
        };
        return success();
    });
    WindowOptions o;
    o.startScene = "TerrainDraw";
    o.screenshotPath = (std::filesystem::temp_directory_path() / "gb-terrain-draw.png").string();
    o.seconds = 8.0 / 60;
    ASSERT_EQ(runWindow(o, Services{}), 0);

    // The first draw uploads all 65 rows; the 3 × 2 edit patches its 2 rows and a ring of 1: 4 more.
    EXPECT_EQ(probe->rowsBefore, 65);
    EXPECT_EQ(probe->rowsAfterEdit, 65 + 4);
    EXPECT_EQ(probe->rowsIdle, 65 + 4);

    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(o.screenshotPath.c_str(), &w, &h, &n, 3);
    ASSERT_TRUE(px);
    auto at = [&](int x, int y) {
        const unsigned char* p = px + (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x) * 3;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    // Near (bottom of the picture): low ground, earth brown (red over green over blue).
    int dx = static_cast<int>((probe->dustNdc.x * 0.5f + 0.5f) * static_cast<float>(w));
    int dy = static_cast<int>((0.5f - probe->dustNdc.y * 0.5f) * static_cast<float>(h));
    ASSERT_TRUE(dx > 0 && dx < w && dy > 0 && dy < h) << dx << "," << dy;
    auto nearPx = at(640, 640), farPx = at(640, 180), centre = at(dx, dy);
    stbi_image_free(px);
    EXPECT_GT(nearPx[0], nearPx[1]) << nearPx[0] << "," << nearPx[1] << "," << nearPx[2];
    EXPECT_GT(nearPx[1], nearPx[2]);
    // Far: the raised half, grass green (green over red and blue).
    EXPECT_GT(farPx[1], farPx[0]) << farPx[0] << "," << farPx[1] << "," << farPx[2];
    EXPECT_GT(farPx[1], farPx[2] + 20);
    // The particles over the middle: a white disc where the emitter projects.
    EXPECT_GT(centre[2], 150) << centre[0] << "," << centre[1] << "," << centre[2];
    EXPECT_GT(centre[0], 150);
}

}  // namespace
}  // namespace plat
