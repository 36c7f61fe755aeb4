/*
 * Brings a bucket to a loose load and checks that the load becomes its child, turns kinematic and
 * loses its collider, so that it follows the bucket from then on.
 */
#include "machines/MaterialPickPoint.h"

#include <gtest/gtest.h>

#include "EarthworksRig.h"

using game::MaterialPickPoint;
using game::testing::EarthworksRig;

TEST(MaterialPickPointTest, ALoadSticksToTheFirstBucketAndTouchesNothingMore) {
    EarthworksRig r;
    auto& load = r.h.object("Bricks");
    load.setActive(false);
    load.transform().setPosition({0, 0, 0});
    // Without gravity the load waits in place until the hook arrives.
    load.add<plat::RigidBody>().setGravity(false);
    load.add<plat::BoxCollider>();
    load.add<MaterialPickPoint>();
    load.setActive(true);
    auto& hook = r.tool("Hook", "bucket");
    hook.setActive(true);
    r.h.frames(1);
    hook.transform().setPosition({0.2f, 0, 0});
    r.h.frames(2);
    EXPECT_EQ(load.transform().parent(), &hook.transform());
    EXPECT_TRUE(load.get<plat::RigidBody>()->kinematic());
    EXPECT_EQ(load.get<plat::Collider>(), nullptr);
    hook.transform().setPosition({5, 2, 0});
    r.h.frames(2);
    // The hook touched it 0.2 off centre; x is 5 and not 4.8, so that offset is dropped.
    EXPECT_NEAR(load.transform().position().x, 5.f, 1e-5f);  // rides at the bucket's origin
}
