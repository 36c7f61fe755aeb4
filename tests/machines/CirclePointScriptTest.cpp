/*
 * Checks the ground marker shown under a hanging load. A ray from a probe below the load looks
 * down for ground on the chosen layers, and a hit puts the marker there; without one the marker
 * keeps its last place.
 */
#include <gtest/gtest.h>

#include "TaskRig.h"
#include "machines/CirclePointScript.h"
#include "platform/physics/Layers.h"

using namespace plat;
using namespace game;
using game::testing::TaskRig;

TEST(CirclePointScriptTest, FollowsTheGroundBelowTheLoadWithinFifteenUnits) {
    TaskRig r;
    auto& ground = r.h.object("Ground");
    ground.add<BoxCollider>().size = {40, 1, 40};  // top at y = 0.5
    auto& load = r.h.object("Load");
    load.transform().setPosition({2, 6, 3});
    auto& probe = r.h.object("Probe", &load.transform());
    // The ray starts here, one unit under the load, so reach is measured from this point.
    probe.transform().setLocalPosition({0, -1, 0});
    auto& c = load.add<CirclePointScript>();
    c.startpointTrans = Ref<Transform>(probe.transform());
    c.circlesize = 1.2f;
    // A mask with one bit per layer, not a layer number.
    c._layer = static_cast<int>(1u << ground.layer());
    r.h.frames(2);

    SceneObject& marker = *r.gp->CirclePointer;
    EXPECT_TRUE(marker.activeSelf());
    EXPECT_LT((marker.transform().localScale() - Vec3{2, 2, 2}).length(), 1e-5f);
    EXPECT_LT((marker.transform().position() - Vec3{2, 0.5f, 3}).length(), 1e-4f);

    // Out of reach (15 units) or on another layer: the marker stays.
    load.transform().setPosition({5, 17, 5});
    // The probe is at 16, 15.5 above the ground's top at 0.5, so just out of reach. With the load
    // at 14 the gap is 12.5 and the marker follows.
    r.h.frames(2);
    EXPECT_LT((marker.transform().position() - Vec3{2, 0.5f, 3}).length(), 1e-4f);
    load.transform().setPosition({-4, 14, 0});
    r.h.frames(2);
    EXPECT_LT((marker.transform().position() - Vec3{-4, 0.5f, 0}).length(), 1e-4f);
    // Every layer but the ground's. The probe will be only 1.5 above the ground, so the mask alone
    // keeps the marker still.
    c._layer = static_cast<int>(~(1u << ground.layer()));
    load.transform().setPosition({1, 3, 1});
    r.h.frames(2);
    EXPECT_LT((marker.transform().position() - Vec3{-4, 0.5f, 0}).length(), 1e-4f);
}
