/*
 * Checks how a renderer works out what it draws with: the shared material until material() is
 * called, and its own copy from then on. The drawn colour is the renderer's tint multiplied by the
 * material's colour, and texture offsets and scales are kept per property name.
 */
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include "platform/render/MeshRenderer.h"

namespace plat {
namespace {

TEST(RendererTest, OwnMaterialIsACopyThatLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<Material>();
    shared->color = {0.5f, 0.5f, 0.5f, 1};
    shared->setTextureOffset("_MainTex", {0.25f, 0});
    MeshRenderer a, b;
    a.setSharedMaterial(shared);
    b.setSharedMaterial(shared);

    // This call gives a its own copy. The next one must return that same copy, or the offset just
    // set would be lost.
    a.material().setTextureOffset("_MainTex", {0.75f, 0.5f});
    EXPECT_EQ(a.material().textureOffset(), Vec2(0.75f, 0.5f));
    EXPECT_EQ(shared->textureOffset(), Vec2(0.25f, 0));

    b.sharedMaterial().color = {1, 0, 0, 1};
    EXPECT_EQ(shared->color, Color(1, 0, 0, 1));
    EXPECT_EQ(a.drawnMaterial()->color, Color(0.5f, 0.5f, 0.5f, 1));
}

TEST(RendererTest, DrawnColourIsTintTimesMaterial) {
    MeshRenderer r;
    r.color = {0.8f, 0.4f, 1.f, 1.f};
    EXPECT_EQ(r.drawnColor(), r.color);  // no material yet
    r.material().color = {0.5f, 1.f, 0.25f, 0.5f};
    // Channel by channel: 0.8 * 0.5 = 0.4, 0.4 * 1 = 0.4, 1 * 0.25 = 0.25, and alpha 1 * 0.5 =
    // 0.5.
    Color c = r.drawnColor();
    EXPECT_FLOAT_EQ(c.r, 0.4f);
    EXPECT_FLOAT_EQ(c.g, 0.4f);
    EXPECT_FLOAT_EQ(c.b, 0.25f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
}

TEST(RendererTest, TexturePlacementIsPerProperty) {
    Material m;
    EXPECT_EQ(m.textureOffset("_BumpMap"), Vec2(0, 0));
    EXPECT_EQ(m.textureScale(), Vec2(1, 1));
    m.setTextureScale("_MainTex", {2, 3});
    m.setTextureOffset("_BumpMap", {0.1f, 0.2f});
    // Without a name the getters read _MainTex.
    EXPECT_EQ(m.textureScale(), Vec2(2, 3));
    EXPECT_EQ(m.textureOffset(), Vec2(0, 0));
    EXPECT_EQ(m.textureOffset("_BumpMap"), Vec2(0.1f, 0.2f));
    EXPECT_EQ(m.textureScale("_BumpMap"), Vec2(1, 1));
}

}  // namespace
}  // namespace plat
