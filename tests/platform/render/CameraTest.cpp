/*
 * Tests how the main camera is chosen and how the culling mask decides which layers are drawn.
 * Selection tests spawn cameras with different depth, tag and enabled state into a harness world;
 * mask tests use a standalone Camera and set bits directly or through layer names.
 */
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/physics/Layers.h"
#include "platform/testing/Harness.h"

namespace plat {
namespace {

Camera& camera(testing::Harness& h, const char* name, float depth, const char* tag = "Untagged") {
    auto& c = h.spawn<Camera>(name, [depth](Camera& c) { c.depth = depth; });
    c.object().setTag(tag);
    return c;
}

TEST(CameraTest, MainPrefersTheTaggedCameraOverDepth) {
    testing::Harness h;
    camera(h, "High", 5);
    auto& tagged = camera(h, "Tagged", -1, "MainCamera");
    EXPECT_EQ(Camera::main(), &tagged);
}

TEST(CameraTest, MainFallsBackToHighestDepthAndSkipsDisabledAndInactive) {
    testing::Harness h;
    EXPECT_EQ(Camera::main(), nullptr);
    camera(h, "Low", 0);
    auto& mid = camera(h, "Mid", 2);
    // Off would win by its tag and Hidden by depth 7, so Mid at depth 2 is the answer only if both
    // are skipped.
    auto& off = camera(h, "Off", 9, "MainCamera");
    off.setEnabled(false);
    auto& hidden = camera(h, "Hidden", 7);
    hidden.object().setActive(false);
    EXPECT_EQ(Camera::main(), &mid);
    off.setEnabled(true);
    EXPECT_EQ(Camera::main(), &off);
}

TEST(CameraTest, CullingMaskSelectsLayers) {
    Camera c;
    EXPECT_TRUE(c.drawsLayer(0));
    EXPECT_TRUE(c.drawsLayer(31));
    // Bits 8 and 0 give a mask of 257. Layers -1 and 32 lie outside the 32 bits and must count as
    // not drawn.
    c.cullingMask = (1 << 8) | 1;  // Default and a "Radar" layer
    struct Case {
        int layer;
        bool drawn;
    } cases[] = {{0, true}, {1, false}, {8, true}, {9, false}, {-1, false}, {32, false}};
    for (auto [layer, drawn] : cases) EXPECT_EQ(c.drawsLayer(layer), drawn) << "layer " << layer;
}

TEST(CameraTest, LayerNamesSetTheMask) {
    testing::Harness h;
    const int radar = Layers::nameToLayer("Radar"), hidden = Layers::nameToLayer("Invisible");
    // A negative layer number would make the shift below undefined, so the test stops here if a
    // name is unknown.
    ASSERT_GE(radar, 0);
    ASSERT_GE(hidden, 0);
    Camera c;
    c.setDrawnLayers({"Radar"});
    EXPECT_EQ(c.cullingMask, 1 << radar);
    EXPECT_EQ(c.drawnLayers(), std::vector<std::string>{"Radar"});
    c.setHiddenLayers({"Radar", "Invisible"});
    // Layer 0 was not drawn after setDrawnLayers, so hiding starts again from all layers instead
    // of editing the current mask.
    EXPECT_TRUE(c.drawsLayer(0));
    EXPECT_FALSE(c.drawsLayer(radar));
    EXPECT_FALSE(c.drawsLayer(hidden));
    EXPECT_EQ(c.hiddenLayers(), (std::vector<std::string>{"Radar", "Invisible"}));
    // A misspelt name hides nothing more and says so.
    c.setHiddenLayers({"Rader"});
    // All bits set: the unknown name hides nothing, and the layers hidden by the previous call are
    // shown again.
    EXPECT_EQ(c.cullingMask, -1);
    EXPECT_TRUE(Log::contains("no layer named 'Rader'"));
}

}  // namespace
}  // namespace plat
