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
// permission, a full disk, a folder or FIFO in the save's place) leave the save
// where it is and make open() fail, naming the cause. A zero-length save starts
// fresh and says so; a read-only save or folder opens, and notice() and
// trouble() say that progress will not be saved.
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
    // Why saving does not work (a read-only save or folder at start, or the
    // reason of a failed commit), and how many times a new reason came up, so a
    // window can show each once. "" and 0 while all is well.
    const std::string& trouble() const { return trouble_; }
    int troubles() const { return troubles_; }

private:
    struct OpenError;
    SqliteSettingsStore() = default;
    OpenError openFile_();
    // The steps of openFile_; each closes the handle and says why when it fails.
    OpenError checkFile_(bool& fresh);  // integrity, format version, table shape; fresh: an empty database
    OpenError startWriting_(bool fresh);
    OpenError loadValues_();
    OpenError failOpen_(int rc, std::string what, bool damaged);
    void close_();
    void checkWritable_();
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
    std::string trouble_;
    int troubles_ = 0;
};

}  // namespace plat
