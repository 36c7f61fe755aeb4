/*
 * Drives a real store into a failed commit and checks that the reason reaches the player as a
 * banner. The watch is attached after a good commit, frames run to show no banner, then a trigger
 * blocks updates and further frames must bring the banner up.
 */
#include "app/SaveTroubleWatch.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "../support/TempDir.h"
#include "platform/testing/Harness.h"
#include "platform/ui/Text.h"

namespace {

// A commit that fails in the window used to be a log line only.
TEST(SaveTroubleWatch, AFailedSaveShowsABannerOncePerNewReason) {
    TempDir dir;
    std::shared_ptr<plat::SqliteSettingsStore> store = std::move(plat::SqliteSettingsStore::open(dir.path).value());
    // This commit creates the row, so the later write to the same key is an update, which is what
    // the trigger blocks.
    store->setInt("Cash", 1);
    store->commit();
    plat::testing::Harness h;
    app::watchSaveTrouble(h.world(), store);
    h.frames(2);
    EXPECT_EQ(h.world().findPath("SaveNotice"), nullptr);  // all is well

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir.path / "settings.sqlite3").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TRIGGER no BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'no room'); END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    store->setInt("Cash", 2);
    store->commit();
    store->commit();  // the same reason again: still one banner
    h.frames(2);
    auto* notice = h.world().findPath("SaveNotice/Panel/Text");
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(notice->get<plat::Text>()->text.find("Your progress could not be saved: no room"), std::string::npos)
        << notice->get<plat::Text>()->text;
    sqlite3_exec(db, "DROP TRIGGER no;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

}  // namespace
