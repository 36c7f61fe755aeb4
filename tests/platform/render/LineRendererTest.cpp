/*
 * Checks that resizing a line keeps its leading points and that indices outside the current count
 * throw.
 */
#include "platform/render/LineRenderer.h"

#include <gtest/gtest.h>

#include "platform/core/Fault.h"

namespace plat {
namespace {

TEST(LineRendererTest, PointCountGrowsWithZerosAndShrinksFromTheEnd) {
    LineRenderer l;
    l.setPointCount(2);
    l.setPoint(0, {1, 2, 3});
    l.setPoint(1, {4, 5, 6});
    l.setPointCount(3);
    EXPECT_EQ(l.point(2), Vec3(0, 0, 0));
    l.setPointCount(1);
    ASSERT_EQ(l.pointCount(), 1);
    EXPECT_EQ(l.point(0), Vec3(1, 2, 3));
    // Index 1 was valid before the shrink and must now be refused.
    EXPECT_THROW(l.setPoint(1, {}), IndexOutOfRange);
    EXPECT_THROW(l.point(-1), IndexOutOfRange);
    // A negative count is treated as 0.
    l.setPointCount(-4);
    EXPECT_EQ(l.pointCount(), 0);
}

}  // namespace
}  // namespace plat
