/*
 * Drives objects in and out of a delivery area and checks the counter, the label and the
 * completion flag. Bodies are moved by setting their position, and frames are then run so that the
 * contact is noticed.
 */
#include <gtest/gtest.h>

#include "../machines/TaskRig.h"
#include "play/AreaScript.h"

using namespace plat;
using namespace game;
using game::testing::TaskRig;

TEST(AreaScriptTest, CountsEachDeliveredObjectOnceAndCompletesAtTheTotal) {
    TaskRig r(0);
    auto& area = r.zone("Area", "Untagged", {0, 0, 0}, {4, 2, 4});
    area.add<AreaScript>().TotalObjectsCount = 2;
    auto& hook = r.h.object("Hook");
    // The crate starts as a child of the hook, to stand for a load that is being carried.
    auto& crate = r.body("Crate", "Object", {0, 0, -10}, {0.5f, 0.5f, 0.5f}, false, &hook.transform());
    auto& stone = r.body("Stone", "stones", {10, 0, 0});
    auto& other = r.body("Other", "Player", {-10, 0, 0});
    r.h.frames(1);
    EXPECT_EQ(r.gp->TotalCount, 2);
    EXPECT_EQ(r.text("TotalobjectsCounterText"), "/ 2");
    EXPECT_TRUE(r.gp->CountObjectPanel->activeSelf());

    // In, out and in again: one count; the carried crate is let go.
    crate.transform().setPosition({0, 0, 0});
    r.h.frames(2);
    crate.transform().setPosition({0, 0, -10});
    r.h.frames(2);
    crate.transform().setPosition({0, 0, 0});
    // The body tagged "Player" enters as well, but the count stays at 1.
    other.transform().setPosition({0, 0, 1});
    r.h.frames(2);
    EXPECT_EQ(r.count(), 1);
    // After its delivery the crate is no longer tagged "Object" and has no parent.
    EXPECT_EQ(crate.tag(), "Untagged");
    EXPECT_EQ(crate.transform().parent(), nullptr);
    EXPECT_FALSE(GamePlayScript::GameComplete);

    stone.transform().setPosition({1, 0, 0});
    r.h.frames(2);
    EXPECT_EQ(r.count(), 2);
    EXPECT_TRUE(GamePlayScript::GameComplete);
}
