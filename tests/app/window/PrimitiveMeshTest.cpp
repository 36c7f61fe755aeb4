#include "app/window/PrimitiveMesh.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/window/Mat4.h"

namespace plat {
namespace {

// Every shape is convex and centred (the plane: flat, facing up), so each
// triangle's outward side points away from the origin; the extents match
// the documented sizes.
TEST(PrimitiveMeshTest, ShapesHaveTheirSizesAndFaceOutwards) {
    struct Case {
        PrimitiveShape shape;
        Vec3 half;  // half extents in metres
    } cases[] = {{PrimitiveShape::Box, {0.5f, 0.5f, 0.5f}},     {PrimitiveShape::Sphere, {0.5f, 0.5f, 0.5f}},
                 {PrimitiveShape::Cylinder, {0.5f, 1.f, 0.5f}}, {PrimitiveShape::Capsule, {0.5f, 1.f, 0.5f}},
                 {PrimitiveShape::Plane, {5.f, 0.f, 5.f}},      {PrimitiveShape::Cone, {0.5f, 0.5f, 0.5f}}};
    for (auto [shape, half] : cases) {
        SCOPED_TRACE(static_cast<int>(shape));
        PrimitiveMesh m = PrimitiveMesh::build(shape);
        ASSERT_GT(m.indices.size(), 0u);
        ASSERT_EQ(m.indices.size() % 3, 0u);
        Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
        auto pos = [&](std::uint32_t i) {
            return Vec3{m.vertices[i * 6], m.vertices[i * 6 + 1], m.vertices[i * 6 + 2]};
        };
        for (int i = 0; i < m.vertexCount(); ++i) {
            Vec3 p = pos(static_cast<std::uint32_t>(i));
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
        EXPECT_NEAR(hi.x, half.x, 1e-4f);
        EXPECT_NEAR(-lo.y, half.y, 1e-4f);
        EXPECT_NEAR(hi.y, half.y, 1e-4f);
        EXPECT_NEAR(-lo.z, half.z, 1e-3f);
        int inward = 0;
        for (std::size_t t = 0; t < m.indices.size(); t += 3) {
            Vec3 a = pos(m.indices[t]), b = pos(m.indices[t + 1]), c = pos(m.indices[t + 2]);
            Vec3 n = Vec3::cross(b - a, c - a);
            Vec3 centre = (a + b + c) / 3.f;
            Vec3 away = shape == PrimitiveShape::Plane ? Vec3{0, 1, 0} : centre;
            if (Vec3::dot(n, away) <= 0) ++inward;
        }
        EXPECT_EQ(inward, 0);
    }
}

TEST(Mat4Test, PerspectiveViewMapsTheLineOfSightToTheScreenCentre) {
    // Camera 10 m behind the origin looking along +z: the origin is straight
    // ahead; a point 1 m to the right lands right of centre; near/far at depth -1/+1.
    Mat4 vp = Mat4::perspective(90, 16.f / 9.f, 1, 101) * Mat4::view({0, 0, -10}, Quat::identity());
    Vec3 o = vp.transformPoint({0, 0, 0});
    EXPECT_NEAR(o.x, 0, 1e-6f);
    EXPECT_NEAR(o.y, 0, 1e-6f);
    EXPECT_GT(vp.transformPoint({1, 0, 0}).x, 0);
    EXPECT_GT(vp.transformPoint({0, 1, 0}).y, 0);
    EXPECT_NEAR(vp.transformPoint({0, 0, -9}).z, -1, 1e-5f);
    EXPECT_NEAR(vp.transformPoint({0, 0, 91}).z, 1, 1e-5f);
    // At 90° and 10 m, x = 10 / aspect reaches the right edge.
    EXPECT_NEAR(vp.transformPoint({10 * 16.f / 9.f, 0, 0}).x, 1, 1e-5f);

    Mat4 id = vp * vp.inverse();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(id.at(r, c), r == c ? 1.f : 0.f, 1e-4f);
}

TEST(Mat4Test, ViewUndoesTheCameraPose) {
    Quat q = Quat::euler(20, 35, 0);
    Vec3 p{3, 4, -5};
    Mat4 v = Mat4::view(p, q);
    Vec3 ahead = v.transformPoint(p + q * Vec3{0, 0, 7});
    EXPECT_NEAR(ahead.x, 0, 1e-4f);
    EXPECT_NEAR(ahead.y, 0, 1e-4f);
    EXPECT_NEAR(ahead.z, 7, 1e-4f);
    Vec3 right = v.transformPoint(p + q * Vec3{2, 0, 0});
    EXPECT_NEAR(right.x, 2, 1e-4f);
}

}  // namespace
}  // namespace plat
