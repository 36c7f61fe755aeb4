/*
 * Pins down what a fresh-data wipe may remove. The wipe is all or nothing: a folder holding only
 * recognised names is emptied, while one foreign entry makes it fail with every file left in
 * place. The last test goes through prepareApp, to show that the refusal also stops start-up.
 */
#include "app/FreshData.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "../support/TempDir.h"
#include "app/AppContext.h"

namespace {
namespace fs = std::filesystem;

// The temporary stream closes at the end of the statement, so the file is complete before the next
// check.
void put(const fs::path& p, const std::string& text = "x") { std::ofstream(p, std::ios::binary) << text; }

TEST(FreshData, DeletesOnlyTheGamesOwnFiles) {
    TempDir dir;
    const char* ours[] = {"settings.sqlite3",
                          "settings.sqlite3-wal",
                          "settings.sqlite3-shm",
                          "settings.sqlite3-journal",
                          "settings.sqlite3.corrupt-1700000000-2",
                          "analytics.jsonl",
                          "analytics.jsonl.tmp-4242",
                          "remote-settings.json",
                          "Oblan_SelfCrossPromo.json",
                          "GameLink3_NativeAds.json.tmp-77",
                          "IconAds_0.png",
                          "Gamelink2NativeAds_12.png"};
    for (auto* n : ours) put(dir.path / n);
    ASSERT_TRUE(app::wipeGameData(dir.path));
    EXPECT_TRUE(fs::is_empty(dir.path));
    EXPECT_TRUE(app::wipeGameData(dir.path / "never-made"));  // nothing to do
    // Near misses of the accepted names: a foreign suffix, a non-numeric tail after tmp-, a
    // missing number and a wrong extension.
    for (auto* n : {"settings.sqlite3.bak", "analytics.jsonl.tmp-x", "notes.txt", "settings", "IconAds_.png",
                    "IconAds_1.jpg", "photo.png"})
        EXPECT_FALSE(app::isGameDataFile(n)) << n;
}

TEST(FreshData, AFolderHoldingAnythingElseIsRefusedAndKeptWhole) {
    TempDir dir;
    // A recognised file sits beside the strangers to show that even it is kept on refusal.
    put(dir.path / "settings.sqlite3");
    put(dir.path / "stranger.txt", "not the game's");
    fs::create_directory(dir.path / "photos");
    auto st = app::wipeGameData(dir.path);
    ASSERT_FALSE(st);
    EXPECT_NE(st.error().find("which is not one of the game's files; nothing was deleted"), std::string::npos);
    EXPECT_TRUE(fs::exists(dir.path / "settings.sqlite3"));
    EXPECT_TRUE(fs::exists(dir.path / "stranger.txt"));
    EXPECT_TRUE(fs::exists(dir.path / "photos"));
}

// `--fresh-data --data-dir .` used to delete everything in the working folder.
TEST(FreshData, TheWorkingFolderAsDataDirSurvivesFreshData) {
    TempDir dir;
    put(dir.path / "stranger.txt", "keep me");
    fs::path before = fs::current_path();
    fs::current_path(dir.path);
    // Both spellings resolve to the working folder; the second needs sub to exist, hence the
    // create_directories below.
    for (const char* d : {".", "sub/.."}) {
        app::AppOptions o;
        o.headless = true;
        o.freshData = true;
        o.dataDir = d;
        fs::create_directories(dir.path / "sub");
        auto r = app::prepareApp(o, true);
        EXPECT_FALSE(r) << d;
        EXPECT_TRUE(fs::exists(dir.path / "stranger.txt")) << d;
    }
    // The working folder is process-wide, so it is restored before TempDir goes away. The loop
    // uses EXPECT rather than ASSERT so a failed check still reaches this line.
    fs::current_path(before);
}

}  // namespace
