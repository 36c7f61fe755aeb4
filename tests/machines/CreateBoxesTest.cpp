/*
 * Checks the grid maker by calling Createbox and Deletebox directly on one component. The box list
 * and the running offsets last from call to call, so each step builds on the one before: two
 * grids, an empty one, a delete and a fresh start.
 */
#include "machines/CreateBoxes.h"

#include <gtest/gtest.h>

#include "PropRig.h"

using namespace plat;
using namespace game;
using game::testing::PropRig;

TEST(CreateBoxesTest, GridsGoOnFromTheLastOffsetUntilDeletedAndAnEmptyGridRenamesTheList) {
    PropRig r;
    auto& grid = r.h.spawn<CreateBoxes>("Grid", [&](CreateBoxes& g) {
        g.box = r.prefabs.make("Box");
        g.width = 3;
        g.height = 2;
        g.xPos = 2;
        g.yPos = 5;
    });
    grid.transform().setLocalPosition({1, 0.5f, 4});
    grid.Createbox();
    ASSERT_EQ(grid.boxes.size(), 6);
    for (int i = 0; i < 6; ++i) {
        SceneObject& b = *grid.boxes[i];
        EXPECT_EQ(b.name, std::to_string(i));
        EXPECT_EQ(b.transform().parent(), &grid.transform());
        // Columns step along x and rows along z, even though the row spacing is called yPos. Box 4
        // is column 1, row 1, so it belongs at (3, 0.5, 9).
        Vec3 want{1.f + 2.f * (i % 3), 0.5f, 4.f + 5.f * (i / 3)};
        EXPECT_LT((b.transform().position() - want).length(), 1e-4f) << "box " << i;
    }
    EXPECT_EQ(grid.xDist, 0.f);
    // Two rows of 5 leave 10 behind, which puts the next grid at z = 4 + 10 = 14.
    EXPECT_EQ(grid.yDist, 10.f);

    // A second grid goes on beyond the first.
    grid.height = 1;
    grid.Createbox();
    ASSERT_EQ(grid.boxes.size(), 9);
    EXPECT_LT((grid.boxes[6]->transform().position() - Vec3{1, 0.5f, 14}).length(), 1e-4f);

    // No rows: nothing made, the list renamed and re-parented all the same.
    grid.boxes[8]->name = "loose";
    grid.boxes[8]->transform().setParent(nullptr);
    grid.height = 0;
    grid.Createbox();
    EXPECT_EQ(grid.boxes.size(), 9);
    EXPECT_EQ(grid.boxes[8]->name, "8");
    EXPECT_EQ(grid.boxes[8]->transform().parent(), &grid.transform());

    // Holds on to the box so that its destroyed state can still be read after the list is emptied.
    Keep<SceneObject> some(*grid.boxes[0]);
    grid.Deletebox();
    EXPECT_TRUE(some->destroyed());  // at once, not at the end of the frame
    EXPECT_TRUE(grid.boxes.empty());
    EXPECT_EQ(grid.yDist, 0.f);
    grid.height = 1;
    grid.width = 1;
    grid.Createbox();
    EXPECT_LT((grid.boxes[0]->transform().position() - Vec3{1, 0.5f, 4}).length(), 1e-4f);
}
