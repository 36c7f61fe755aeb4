/*
 * Checks that CursorAdministration writes its Visibility and Locked fields to the global Cursor on
 * each frame, so a change made elsewhere lasts only until the next one.
 */
#include "camera/CursorAdministration.h"

#include <gtest/gtest.h>

#include "platform/input/Cursor.h"
#include "platform/testing/Harness.h"

using game::CursorAdministration;

TEST(CursorAdministrationTest, AppliesVisibilityAndLockEveryFrame) {
    plat::testing::Harness h;
    auto& c = h.spawn<CursorAdministration>("Cursor", [](CursorAdministration& a) {
        a.Visibility = false;
        a.Locked = true;
    });
    h.frames(1);
    EXPECT_FALSE(plat::Cursor::visible());
    EXPECT_TRUE(plat::Cursor::locked());
    // Someone else frees the pointer: the next frame puts the settings back.
    plat::Cursor::setVisible(true);
    plat::Cursor::setLocked(false);
    h.frames(1);
    EXPECT_FALSE(plat::Cursor::visible());
    EXPECT_TRUE(plat::Cursor::locked());
    // The fields are read again each frame, so changing them at run time needs no further call.
    c.Visibility = true;
    c.Locked = false;
    h.frames(1);
    EXPECT_TRUE(plat::Cursor::visible());
    EXPECT_FALSE(plat::Cursor::locked());
}
