/*
 * Checks that a requested name is joined to its folder only when it is a relative .png path that
 * stays inside.
 */
#include "app/ScreenshotPath.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenshotPath, StaysInsideTheFolderItWasGiven) {
    auto ok = app::screenshotPath("/tmp/shots", "level/first.png");
    ASSERT_TRUE(ok) << ok.error();
    EXPECT_EQ(ok.value(), std::filesystem::path("/tmp/shots/level/first.png"));

    for (const char* bad :
         {"/etc/cron.d/x.png", "../x.png", "a/../../x.png", "", "notes.txt", "shot", ".png", "~/.bashrc"}) {
        auto r = app::screenshotPath("/tmp/shots", bad);
        EXPECT_FALSE(r) << bad;
        if (!r) {
            EXPECT_NE(r.error().find("set by --screenshot-dir"), std::string::npos) << r.error();
        }
    }
    // The explicit length of 7 keeps the embedded null; without it the view would end after "a".
    EXPECT_FALSE(app::screenshotPath(".", std::string_view("a\0b.png", 7)));
}

}  // namespace
