#include "app/AppContext.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "../support/TempDir.h"

namespace {

// A run on a full disk used to end with 0 and "N passed" while every level's progress was lost.
TEST(AppContext, ARunEndingWithUnsavedProgressDoesNotExitZero) {
    TempDir dir;
    app::AppOptions o;
    o.headless = true;
    o.dataDir = dir.path.string();
    auto r = app::prepareApp(o, true);
    ASSERT_TRUE(r) << r.error();
    app::AppContext& c = r.value();
    c.store->setInt("Cash", 1);
    EXPECT_EQ(app::finishSaving(c, 0), 0);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir.path / "settings.sqlite3").c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TRIGGER no BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'no room'); END;", nullptr,
                 nullptr, nullptr);
    c.store->setInt("Cash", 2);
    EXPECT_EQ(app::finishSaving(c, 0), app::kExitUnsaved);
    EXPECT_EQ(app::finishSaving(c, 1), app::kExitUnsaved);
    EXPECT_EQ(app::finishSaving(c, 2), 2);  // a bad script stays a bad script
    sqlite3_exec(db, "DROP TRIGGER no;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(app::finishSaving(c, 0), 0);
}

}  // namespace
