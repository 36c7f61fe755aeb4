/*
 * Runs a FirstPersonWalker against box and terrain colliders and checks walking, falling, jumping,
 * head bob, footsteps and the wider view when running. A test places the walker, sets inputs such
 * as moveZ or run, or calls Jump, and then advances the harness, which is what makes time pass.
 * Expected values come from simple motion formulas, with tolerances that leave room for discrete
 * steps.
 */
#include "platform/packages/FirstPersonWalker.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/testing/Harness.h"
#include "platform/world/Transform.h"

using namespace plat;

namespace {
// The box is 1 high and centred at y = -0.5, so its top is at y = 0, the height of a standing
// walker.
struct Floor {
    plat::testing::Harness h;
    Floor() {
        auto& g = h.object("Ground");
        g.transform().setPosition({0, -0.5f, 0});
        g.add<BoxCollider>().size = {100, 1, 100};
    }
    // Runs two frames after placing the walker, so that it can settle before the test acts.
    FirstPersonWalker& walker(Vec3 at) {
        auto& w = h.spawn<FirstPersonWalker>("Player");
        w.transform().setPosition(at);
        h.frames(2);
        return w;
    }
};
}  // namespace

TEST(FirstPersonWalker, WalksUpToAWallAndStops) {
    Floor f;
    auto& wall = f.h.object("Wall");
    wall.transform().setPosition({0, 2, 5.5f});  // near face at z = 5
    wall.add<BoxCollider>().size = {10, 4, 1};
    auto& w = f.walker({0, 0, 0});
    w.moveZ = 1;  // 4 m/s: 12 m in 3 s without the wall
    f.h.runFor(3);
    Vec3 p = w.transform().position();
    // Stops its radius (0.3) and skin (0.02) short of the face.
    EXPECT_NEAR(p.z, 4.68f, 0.03f);
    EXPECT_NEAR(p.x, 0.f, 1e-3f);
    EXPECT_TRUE(w.grounded());
}

TEST(FirstPersonWalker, FallsUnderGravityOntoTerrain) {
    plat::testing::Harness h;
    auto data = std::make_shared<TerrainData>(33, Vec3{64, 20, 64});
    // Heights are fractions of the 20 m terrain height, so 0.25 puts the ground at y = 5, 7 m
    // below the walker.
    data->setHeights(0, 0, TerrainData::Patch(33, std::vector<float>(33, 0.25f)));  // 5 m
    auto& land = h.object("Land");
    land.add<Terrain>().data = data;
    land.add<TerrainCollider>().setData(data);
    auto& w = h.spawn<FirstPersonWalker>("Player");
    w.transform().setPosition({32, 12, 32});

    // 20 m/s² for 0.5 s: about 2.5 m down (2.58 with 1/64 s steps), still in the air.
    h.runFor(0.5);
    EXPECT_NEAR(w.transform().position().y, 9.42f, 0.05f);
    EXPECT_FALSE(w.grounded());
    // Falling 7 m at 20 m/s² takes about 0.84 s, so 2 s in all is ample for landing.
    h.runFor(1.5);
    EXPECT_NEAR(w.transform().position().y, 5.f, 1e-3f);
    EXPECT_TRUE(w.grounded());
}

TEST(FirstPersonWalker, JumpsToItsHeightAndLandsOnce) {
    Floor f;
    auto& w = f.walker({0, 0, 0});
    int jumps = 0, landings = 0;
    // Listening starts after the settling frames in walker(), so a landing during those is not
    // counted.
    w.jumped.add([&] { ++jumps; });
    w.landed.add([&] { ++landings; });
    f.h.frames(2);
    w.Jump();
    float top = 0;
    // A launch at 5 m/s is back down after 2 * 5 / 20 = 0.5 s; 128 frames are 2 s, long enough to
    // catch a second jump or landing.
    for (int i = 0; i < 128; ++i) {
        f.h.frames(1);
        top = std::max(top, w.transform().position().y);
    }
    // v² / 2g = 25 / 40 m.
    EXPECT_NEAR(top, 0.625f, 0.05f);
    EXPECT_NEAR(w.transform().position().y, 0.f, 1e-3f);
    EXPECT_TRUE(w.grounded());
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(landings, 1);
}

TEST(FirstPersonWalker, WalkingBobsTheHeadStepsAndRunningWidensTheView) {
    Floor f;
    // Spawned directly rather than through walker(), so that the head, camera and sound are
    // connected before the first frame runs.
    auto& w = f.h.spawn<FirstPersonWalker>("Player");
    auto& head = f.h.object("Head", &w.transform());
    head.transform().setLocalPosition({0, 1.6f, 0});
    auto& cam = head.add<Camera>();
    cam.fieldOfView = 60;
    w.head = Ref<Transform>(head.transform());
    auto& steps = f.h.object("Steps").add<AudioSource>();
    steps.clip = std::make_shared<AudioClip>(AudioClip{"step", 0.2f});
    w.footstepSound = Ref<AudioSource>(steps);
    f.h.frames(4);  // settle on the ground

    // 4 m/s for 1 s: 4 m, four footsteps of 0.9 m; the head leaves its rest height.
    w.moveZ = 1;
    float highest = 0, lowest = 0;
    for (int i = 0; i < 64; ++i) {
        f.h.frames(1);
        highest = std::max(highest, w.bobOffset());
        lowest = std::min(lowest, w.bobOffset());
    }
    // 4 m at 0.9 m a step is 4.4, and only whole steps count.
    EXPECT_EQ(w.footsteps(), 4);
    EXPECT_TRUE(steps.playing());
    EXPECT_NEAR(highest, 0.05f, 0.005f);
    EXPECT_NEAR(lowest, -0.05f, 0.005f);
    EXPECT_FLOAT_EQ(cam.fieldOfView, 60.f) << "walking keeps the view";

    w.run = true;
    f.h.runFor(0.5);
    EXPECT_FLOAT_EQ(cam.fieldOfView, 68.f) << "running kicks it by 8 degrees";

    // Stopped: the head settles back to its rest height and the view narrows again.
    w.moveZ = 0;
    // run is still true here, so it is the stop itself that has to bring the view back to 60.
    f.h.runFor(0.5);
    EXPECT_FLOAT_EQ(w.bobOffset(), 0.f);
    EXPECT_NEAR(head.transform().localPosition().y, 1.6f, 1e-4f);
    EXPECT_FLOAT_EQ(cam.fieldOfView, 60.f);
}
