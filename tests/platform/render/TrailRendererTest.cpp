#include "platform/render/TrailRenderer.h"

#include <gtest/gtest.h>

#include "platform/testing/Harness.h"

namespace plat {
namespace {

// Frames of 1/64 s; the object moves 0.05 m per frame.
TEST(TrailRendererTest, RecordsEveryMinDistanceAndForgetsAfterItsTime) {
    testing::Harness h;
    auto& t = h.spawn<TrailRenderer>("Mud", [](TrailRenderer& t) {
        t.time = 0.5f;
        t.minVertexDistance = 0.09f;
    });
    for (int i = 0; i < 64; ++i) {
        t.transform().setPosition({0.05f * static_cast<float>(i), 0, 0});
        h.frames(1);
    }
    // One point every second frame, only those of the last 0.5 s (32 frames) kept.
    EXPECT_GE(t.points().size(), 15u);
    EXPECT_LE(t.points().size(), 17u);
    EXPECT_NEAR(t.points().back().position.x, 3.1f, 0.06f);

    t.emitting = false;
    h.runFor(0.6);
    EXPECT_TRUE(t.points().empty());
}

}  // namespace
}  // namespace plat
