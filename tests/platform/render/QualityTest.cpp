#include "platform/render/Quality.h"

#include <gtest/gtest.h>

#include "platform/testing/Harness.h"

namespace plat {
namespace {

TEST(QualityTest, LevelIsClampedAndStartsAtTheDefaultInEveryRun) {
    {
        testing::Harness h;
        ASSERT_EQ(Quality::names().size(), 5u);
        Quality::setLevel(4);
        EXPECT_EQ(Quality::level(), 4);
        Quality::setLevel(9);
        EXPECT_EQ(Quality::level(), 4);
        Quality::setLevel(-1);
        EXPECT_EQ(Quality::level(), 0);
    }
    testing::Harness fresh;
    EXPECT_EQ(Quality::level(), Quality::defaultLevel());
}

}  // namespace
}  // namespace plat
