/*
 * Checks that physics follows edits to a TerrainData held by a TerrainCollider. Both tests put a
 * ground object in a Harness, hand the collider its data, write samples afterwards, step frames,
 * and read the outcome through a resting ball or a raycast. Samples are fractions of size.y, so
 * 0.5 of a 20 m map is 10 m.
 */
#include "platform/terrain/TerrainCollider.h"

#include <gtest/gtest.h>

#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/terrain/Terrain.h"
#include "platform/testing/Harness.h"

using namespace plat;

TEST(TerrainCollider, BallRestingOnTerrainDropsWhenThePatchUnderItIsLowered) {
    plat::testing::Harness h;
    auto data = std::make_shared<TerrainData>(129, Vec3{64, 20, 64});
    data->setHeights(0, 0, TerrainData::Patch(129, std::vector<float>(129, 0.5f)));  // 10 m
    auto& ground = h.object("Ground");
    ground.add<Terrain>().data = data;
    ground.add<TerrainCollider>().setData(data);

    auto& ball = h.object("Ball");
    ball.transform().setPosition({32, 12, 32});
    ball.add<RigidBody>();
    ball.add<SphereCollider>();
    h.runFor(4);
    EXPECT_NEAR(ball.transform().position().y, 10.5f, 0.05f);
    // The ball has to be asleep here, or the wake-up checked after the edit would prove nothing.
    EXPECT_TRUE(ball.get<RigidBody>()->isSleeping());

    // Lower a 9 x 9 patch around the ball (sample 64 = 32 m) to 5 m; the data is read live.
    data->setHeights(60, 60, TerrainData::Patch(9, std::vector<float>(9, 0.25f)));
    h.frames(1);
    EXPECT_FALSE(ball.get<RigidBody>()->isSleeping());
    h.runFor(3);
    EXPECT_NEAR(ball.transform().position().y, 5.5f, 0.05f);
    // Samples are 64 / 128 = 0.5 m apart, so the lowered patch spans 30 to 34 m and this point
    // lies well inside it.
    EXPECT_NEAR(ground.get<Terrain>()->sampleHeight({32, 0, 32}), 5.f, 1e-4f);
}

TEST(TerrainCollider, PointingAtACloneKeepsTheOriginalUntouched) {
    plat::testing::Harness h;
    auto authored = std::make_shared<TerrainData>(33, Vec3{32, 10, 32});
    auto& ground = h.object("Ground");
    auto& tc = ground.add<TerrainCollider>();
    tc.setData(authored);
    h.frames(1);
    auto copy = authored->clone();
    tc.setData(copy);
    // Written after setData, so the collider has to pick it up from the copy: 0.5 of 10 is the 5 m
    // hit below.
    copy->setHeights(0, 0, TerrainData::Patch(33, std::vector<float>(33, 0.5f)));
    h.frames(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({16, 20, 16}, Vec3::down(), &hit));
    EXPECT_NEAR(hit.point.y, 5.f, 1e-3f);
    EXPECT_EQ(authored->normalizedAt(16, 16), 0.f);
}
