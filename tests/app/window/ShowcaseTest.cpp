/*
 * Builds scenes out of coloured primitives, runs them in a window for a set time and leaves a
 * picture of each in the temp directory. The tests check no more than that the run ends with code
 * 0; the picture and the logged times are for a person to judge. Their DISABLED_ prefix makes
 * GoogleTest skip them unless asked. The scene builders share part for shapes and camera for the
 * view and the sun, and the benchmark also takes its size, length and quality from environment
 * variables.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/window/WindowApp.h"
#include "app/window/WindowSubsystem.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Quality.h"
#include "platform/terrain/Terrain.h"
#include "platform/world/Scene.h"

// Looked-at pictures and frame-time figures, run by hand:
//   xvfb-run -a -s "-screen 0 1280x720x24" ./gb_window_tests --gtest_also_run_disabled_tests
//   --gtest_filter='*Showcase*'
namespace plat {
namespace {

Color hex(unsigned v) { return {((v >> 16) & 255) / 255.f, ((v >> 8) & 255) / 255.f, (v & 255) / 255.f, 1}; }

// Position, scale and angles are local to the parent. With a null parent the object is a root and
// they are world values.
SceneObject& part(World& w, const char* name, Transform* parent, PrimitiveShape s, Vec3 pos, Vec3 scale,
                  unsigned colour, Vec3 euler = {}) {
    auto& o = w.createObject(name, parent);
    auto& r = o.add<MeshRenderer>();
    r.shape = s;
    r.color = hex(colour);
    o.transform().setLocalPosition(pos);
    o.transform().setLocalScale(scale);
    o.transform().setLocalEulerAngles(euler);
    return o;
}

// Makes the sun as well as the camera, so a scene that calls this once has its light too.
void camera(World& w, Vec3 pos, Vec3 target) {
    auto& cam = w.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.add<Camera>();
    cam.transform().setPosition(pos);
    cam.transform().lookAt(target);
    auto& sun = w.createObject("Sun");
    sun.add<Light>();
    sun.transform().setEulerAngles({50, 30, 0});
}

// A wheel loader from primitives in the game's colours: chassis, cab with glass, wheels, boom, bucket.
Status buildMachine(World& w) {
    camera(w, {7, 4.5f, -8}, {0, 1, 0});
    auto& m = w.createObject("Loader");
    Transform* t = &m.transform();
    // Turning the root turns the whole machine, since the parts below are its children and are
    // placed in its own axes, with the bucket towards +z.
    m.transform().setEulerAngles({0, -20, 0});
    part(w, "Chassis", t, PrimitiveShape::Box, {0, 1.0f, 0}, {2.2f, 0.8f, 4.2f}, 0xF2B705);
    part(w, "Trim", t, PrimitiveShape::Box, {0, 0.62f, 0}, {2.3f, 0.12f, 4.3f}, 0x2B2B2B);
    // Boxes are one unit wide before scaling, so heights can be checked by halves: the chassis
    // spans 0.6 to 1.4, the cab 1.4 to 2.8 and the roof 2.8 to 2.9, each resting on the one below.
    part(w, "Cab", t, PrimitiveShape::Box, {0, 2.1f, -0.6f}, {1.6f, 1.4f, 1.6f}, 0xF2B705);
    // The cab's front face is at z = -0.6 + 0.8 = 0.2 and the glass reaches 0.235, so it stands
    // slightly proud instead of being hidden inside the cab.
    part(w, "Glass", t, PrimitiveShape::Box, {0, 2.25f, 0.21f}, {1.4f, 0.9f, 0.05f}, 0x8FB8D8);
    part(w, "Roof", t, PrimitiveShape::Box, {0, 2.85f, -0.6f}, {1.75f, 0.1f, 1.75f}, 0x2B2B2B);
    part(w, "Engine", t, PrimitiveShape::Box, {0, 1.7f, -1.7f}, {1.8f, 0.7f, 0.9f}, 0xF2B705);
    part(w, "Exhaust", t, PrimitiveShape::Cylinder, {0.6f, 2.3f, -1.9f}, {0.12f, 0.35f, 0.12f}, 0x2B2B2B);
    for (float x : {-1.15f, 1.15f})
        for (float z : {-1.3f, 1.3f}) {
            // A cylinder stands along y, so 90 degrees about z lays it on the axle. Its diameter
            // of 1.2 with the centre at 0.6 puts the tyre on the ground at y = 0.
            part(w, "Wheel", t, PrimitiveShape::Cylinder, {x, 0.6f, z}, {1.2f, 0.25f, 1.2f}, 0x202020, {0, 0, 90});
            part(w, "Hub", t, PrimitiveShape::Cylinder, {x * 1.12f, 0.6f, z}, {0.5f, 0.04f, 0.5f}, 0xBDBDBD,
                 {0, 0, 90});
        }
    for (float x : {-0.7f, 0.7f})
        part(w, "Boom", t, PrimitiveShape::Box, {x, 1.6f, 2.6f}, {0.25f, 0.3f, 2.6f}, 0xF2B705, {-15, 0, 0});
    part(w, "Bucket", t, PrimitiveShape::Box, {0, 1.0f, 3.9f}, {2.4f, 0.9f, 0.8f}, 0x2B2B2B);
    part(w, "Hook", t, PrimitiveShape::Sphere, {0, 1.6f, 4.2f}, {0.3f, 0.3f, 0.3f}, 0xD9D9D9);
    // Exhaust smoke, rising and fading.
    auto& smoke = w.createObject("Smoke", t);
    // Same x and z as the exhaust pipe, and a child of the loader, so the smoke stays over the
    // pipe when the machine is turned.
    smoke.transform().setLocalPosition({0.6f, 2.55f, -1.9f});
    auto& ps = smoke.add<ParticleSystem>();
    // At 25 a second and a life of 1.6 s about 40 particles are alive at once. The end colour's
    // alpha of 0 lets them fade out before they are removed.
    ps.emissionRate = 25;
    ps.speed = 1.2f;
    ps.spread = 15;
    ps.gravity = -0.6f;  // rises
    ps.lifetime = 1.6f;
    ps.size = 0.45f;
    ps.startColor = {0.35f, 0.35f, 0.35f, 0.8f};
    ps.endColor = {0.75f, 0.75f, 0.75f, 0};
    // Loads around it: a pipe, crates and a task zone.
    part(w, "Pipe", nullptr, PrimitiveShape::Cylinder, {-4, 0.5f, 3}, {1, 2.5f, 1}, 0x5B7C99, {0, 0, 90});
    part(w, "Crate", nullptr, PrimitiveShape::Box, {3.5f, 0.6f, 4}, {1.2f, 1.2f, 1.2f}, 0xC8A165);
    // The lower crate's top is at 0.6 + 0.6 = 1.2, and this one's bottom at 1.7 - 0.5 = 1.2, so
    // they stack without a gap.
    part(w, "Crate", nullptr, PrimitiveShape::Box, {3.6f, 1.7f, 4.1f}, {1, 1, 1}, 0xA0522D, {0, 25, 0});
    part(w, "Cone", nullptr, PrimitiveShape::Cone, {2, 0.35f, -2}, {0.5f, 0.7f, 0.5f}, 0xF27405);
    auto& zone = part(w, "Zone", nullptr, PrimitiveShape::Cylinder, {-3, 0.05f, -3}, {3, 0.05f, 3}, 0x3CB371);
    zone.get<MeshRenderer>()->color.a = 0.35f;
    zone.get<MeshRenderer>()->castShadows = false;
    part(w, "Capsule", nullptr, PrimitiveShape::Capsule, {-1.5f, 1, -4}, {0.6f, 0.5f, 0.6f}, 0xE05252);
    return success();
}

// Rolling hills of earth and grass, 200 m square, as a Terrain component.
void hills(World& w) {
    // 129 samples make 128 steps over 200 m, about 1.56 m apart. Dividing by n - 1 below makes the
    // last sample land exactly on the far edge.
    const int n = 129;
    auto data = std::make_shared<TerrainData>(n, Vec3{200, 20, 200});
    TerrainData::Patch h(n, std::vector<float>(n));
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            float fx = static_cast<float>(x) / (n - 1), fz = static_cast<float>(z) / (n - 1);
            float d = std::hypot(fx - 0.5f, fz - 0.5f);
            // Within 0.08 of the middle, 16 m, the ground is flat at 0.02, which is 0.4 m of the
            // 20 m height. Beyond that it rises with distance by a factor between 0.15 and 0.85,
            // so hills never dip below the flat part. Even a corner stays near 0.55, under the
            // clamp.
            float v = 0.02f + std::max(0.f, d - 0.08f) * (0.5f + 0.35f * std::sin(fx * 17) * std::cos(fz * 13));
            h[static_cast<std::size_t>(z)][static_cast<std::size_t>(x)] = std::clamp(v, 0.f, 1.f);
        }
    data->setHeights(0, 0, h);
    auto& t = w.createObject("Terrain");
    t.add<Terrain>().data = data;
    // Moves the middle of the terrain to the origin and lowers it by the 0.4 m of the flat part,
    // so the loader's wheels meet the ground at y = 0.
    t.transform().setPosition({-100, -0.4f, -100});
}

TEST(ShowcaseTest, DISABLED_MachineOnTerrain) {
    Scenes::define("Showcase", [](World& w) -> Status {
        hills(w);
        if (auto s = buildMachine(w); !s) return s;
        return success();
    });
    WindowOptions o;
    o.startScene = "Showcase";
    o.screenshotPath = (std::filesystem::temp_directory_path() / "gb-machine.png").string();
    o.seconds = 1.5;
    EXPECT_EQ(runWindow(o, Services{}), 0);
}

TEST(ShowcaseTest, DISABLED_AllShapes) {
    Scenes::define("Shapes", [](World& w) -> Status {
        camera(w, {0, 3, -8}, {0, 0.5f, 0});
        part(w, "Ground", nullptr, PrimitiveShape::Plane, {0, 0, 0}, {2, 1, 2}, 0x6E8B3D);
        const PrimitiveShape shapes[] = {PrimitiveShape::Box, PrimitiveShape::Sphere, PrimitiveShape::Cylinder,
                                         PrimitiveShape::Capsule, PrimitiveShape::Cone};
        for (int i = 0; i < 5; ++i) {
            // Cylinders and capsules are two units tall at scale 1 and the other shapes one, so
            // their centres sit at different heights to rest on the ground.
            float y = shapes[i] == PrimitiveShape::Cylinder || shapes[i] == PrimitiveShape::Capsule ? 1.f : 0.5f;
            part(w, "S", nullptr, shapes[i], {static_cast<float>(i) * 1.6f - 3.2f, y, 0}, {1, 1, 1}, 0xF2B705);
        }
        return success();
    });
    WindowOptions o;
    o.startScene = "Shapes";
    o.screenshotPath = (std::filesystem::temp_directory_path() / "gb-shapes.png").string();
    o.seconds = 0.1;
    EXPECT_EQ(runWindow(o, Services{}), 0);
}

// 500 primitives of mixed shapes (one of them the ground); frame work times logged at exit.
TEST(ShowcaseTest, DISABLED_FiveHundredPrimitives) {
    Scenes::define("Bench500", [](World& w) -> Status {
        camera(w, {0, 18, -40}, {0, 0, 0});
        part(w, "Ground", nullptr, PrimitiveShape::Plane, {0, 0, 0}, {10, 1, 10}, 0x8B6B4A);
        const PrimitiveShape shapes[] = {PrimitiveShape::Box, PrimitiveShape::Sphere, PrimitiveShape::Cylinder,
                                         PrimitiveShape::Capsule, PrimitiveShape::Cone};
        const unsigned colours[] = {0xF2B705, 0x5B7C99, 0xA0522D, 0xC8A165, 0xBDBDBD};
        const char* count = std::getenv("GB_BENCH_COUNT");  // other sizes, for comparison
        // 499 plus the ground makes the 500. Text that is not a number reads as 0 and leaves just
        // the ground.
        const int n = count ? std::atoi(count) : 499;
        for (int i = 0; i < n; ++i) {
            // Rows of 25, 2.4 apart: x runs from -29 to 28.6, and 499 objects fill rows from z =
            // -24 to 21.6.
            float x = static_cast<float>(i % 25) * 2.4f - 29, z = static_cast<float>(i / 25) * 2.4f - 24;
            // Shape changes with each object and colour after five, so a row of 25 shows every
            // pairing once.
            auto& p = part(w, "P", nullptr, shapes[i % 5], {x, 1, z}, {1, 1, 1}, colours[(i / 5) % 5], {0, i * 7.f, 0});
            // With a value of 100, objects 0 to 99 cast shadows and the rest do not; unset, they
            // all keep the default.
            if (const char* c = std::getenv("GB_BENCH_CASTERS"); c && i >= std::atoi(c))
                p.get<MeshRenderer>()->castShadows = false;
        }
        return success();
    });
    WindowOptions o;
    o.startScene = "Bench500";
    Log::setEcho(true);
    o.screenshotPath = (std::filesystem::temp_directory_path() / "gb-bench500.png").string();
    o.seconds = std::getenv("GB_BENCH_SECONDS") ? std::atof(std::getenv("GB_BENCH_SECONDS")) : 10;
    EXPECT_EQ(runWindow(o, Services{},
                        [](World&) {
                            if (const char* q = std::getenv("GB_QUALITY")) Quality::setLevel(std::atoi(q));
                            return true;
                        }),
              0);
    // The echo setting belongs to the process, not to this run, so it is put back for tests that
    // follow.
    Log::setEcho(false);
}

}  // namespace
}  // namespace plat
