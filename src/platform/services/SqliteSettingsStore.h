#pragma once
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/core/Result.h"
#include "platform/services/SettingsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace plat {

// The saved progress: one SQLite database, <dir>/settings.sqlite3, readable
// with the sqlite3 tool:
//   CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID
// kind 0 holds an INTEGER, kind 1 a REAL (a float widened to double, so it reads
// back bit for bit; NaN, which SQLite cannot store as REAL, is the text 'NaN').
// PRAGMA user_version is the file format (1). WAL with synchronous=FULL, so a
// crash loses at most the commit in flight and never corrupts the file.
//
// Every value is loaded at open; reads and writes touch memory only. commit()
// writes the keys changed since the last commit in one transaction (nothing when
// nothing changed). A failed commit is logged with SQLite's reason and its
// changes stay pending for the next commit. The destructor commits.
//
// A save that is not a database, is damaged (quick_check), has an unknown format
// version or lacks the prefs table is moved aside as
// settings.sqlite3.corrupt-<unix time> (with its -wal/-shm), the log and notice()
// say so, and a fresh store starts. Errors of the surroundings (a locked file, no
// permission, a full disk) leave the save where it is and make open() fail.
class SqliteSettingsStore final : public SettingsStore {
public:
    static constexpr const char* kFileName = "settings.sqlite3";
    static constexpr int kFormatVersion = 1;
    static constexpr int kBusyTimeoutMs = 2000;

    static Result<std::unique_ptr<SqliteSettingsStore>> open(const std::filesystem::path& dir);
    // "ok", or what SQLite found wrong with the database at `file` (opened, not created).
    static std::string quickCheck(const std::filesystem::path& file);

    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    int getInt(std::string_view key, int def = 0) const override;
    void setInt(std::string_view key, int v) override;
    float getFloat(std::string_view key, float def = 0.f) const override;
    void setFloat(std::string_view key, float v) override;
    bool has(std::string_view key) const override;
    void commit() override;
    std::vector<std::string> keys() const override;

    // "" or the message shown to the player about a moved-aside save.
    const std::string& notice() const { return notice_; }
    const std::filesystem::path& file() const { return file_; }
    // Keys changed since the last successful commit.
    std::size_t pending() const { return dirty_.size(); }

private:
    struct OpenError;
    SqliteSettingsStore() = default;
    OpenError openFile_();
    void close_();
    void markDirty_(std::string_view key);
    std::string writePending_();

    std::filesystem::path file_;
    std::string notice_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commitStmt_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> dirty_;
    std::string lastError_;  // of the last failed commit, so a stuck disk logs once
    int failedCommits_ = 0;
};

}  // namespace plat
