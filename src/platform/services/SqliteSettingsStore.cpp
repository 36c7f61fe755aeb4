/*
 * Loads the whole prefs table into memory when opened, serves reads and writes from there, and
 * saves the changed keys in one transaction per commit. open() prepares the folder and calls
 * openFile_, which checks the file, switches it to WAL, loads the values and prepares the
 * statements, in that order. A failing step closes the connection through failOpen_, and its
 * `damaged` flag helps open() choose between moving the save aside and reporting an error. dirty_
 * names the keys still to be saved and is emptied only after a successful commit, so failed writes
 * are tried again.
 */
#include "platform/services/SqliteSettingsStore.h"

#include <sqlite3.h>

#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>

#include "platform/core/Log.h"

namespace plat {
namespace fs = std::filesystem;

// Why a database could not be used. `damaged` means the file itself is at
// fault (move it aside); otherwise the surroundings are (leave it alone).
struct SqliteSettingsStore::OpenError {
    // An empty reason means success, so a failure must always carry a text.
    std::string reason;
    bool damaged = false;
    bool failed() const { return !reason.empty(); }
};

namespace {

// Table and version appear in one transaction: a table left with version 0 would be taken for
// damage by checkFile_ at the next start.
constexpr const char* kSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
// Replaces both columns, so a key that changes from int to float keeps no trace of its old kind.
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kSelect = "SELECT key, kind, value FROM prefs";
// These numbers are stored in the file; changing them would misread existing saves.
constexpr int kKindInt = 0;
constexpr int kKindFloat = 1;

// Result codes that say the file's content is bad rather than its surroundings.
bool isDamage(int rc) {
    // The low byte of an extended code is its primary code: 267 (SQLITE_CORRUPT_VTAB) & 0xff is
    // 11, SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

std::string describe(sqlite3* db, int rc) {
    // SQLite's own words ("disk I/O error", "unable to open database file") hide
    // the common causes; the system's error says them plainly.
    int err = db ? sqlite3_system_errno(db) : 0;
    int primary = rc & 0xff;
    // The specific causes come first, since a full or read-only disk may arrive under a general
    // I/O code.
    if (err == ENOSPC || err == EDQUOT || primary == SQLITE_FULL) return "the disk is full";
    if (err == EROFS) return "the disk is read-only";
    if (primary == SQLITE_READONLY || err == EACCES || err == EPERM) return "the save or its folder is read-only";
    std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    // The connection may hold no error of its own; the text for rc is then the better answer.
    if (msg.empty() || msg == "not an error") msg = sqlite3_errstr(rc);
    if (err != 0 && (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN))
        msg += " (" + std::string(std::strerror(err)) + ")";
    return msg;
}

// What stands where a save file should be, when it is not a file: "a folder", "a FIFO" ...
std::string notAFile(const fs::path& p) {
    std::error_code ec;
    // A missing path passes, as SQLite will create it. Links are followed, so a link to a regular
    // file passes too.
    switch (fs::status(p, ec).type()) {
        case fs::file_type::none:
        case fs::file_type::not_found:
        case fs::file_type::regular: return {};
        case fs::file_type::directory: return "a folder";
        case fs::file_type::fifo: return "a FIFO";
        case fs::file_type::socket: return "a socket";
        case fs::file_type::block:
        case fs::file_type::character: return "a device";
        default: return "not a regular file";
    }
}

// Runs a statement without parameters and returns the first column of each row.
int queryText(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(st, 0);
        rows.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
    }
    sqlite3_finalize(st);
    // Rows read before an error stay in `rows`, so callers must look at the code first.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Resets right after the step so the statement can run again and holds no lock. The step's own
// error wins over the reset's.
int finishStep(sqlite3_stmt* st) {
    int rc = sqlite3_step(st);
    int rr = sqlite3_reset(st);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) return rr;
    return rc;
}

float toFloat(double d) {
    // Out-of-range doubles are handled before the cast, which would be undefined for them: 1e39
    // becomes INFINITY.
    if (std::isnan(d)) return NAN;
    if (d > FLT_MAX) return INFINITY;
    if (d < -FLT_MAX) return -INFINITY;
    return static_cast<float>(d);
}

int toInt(sqlite3_int64 v) {
    // Clamps instead of wrapping: 3000000000 in the file reads as 2147483647.
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int>(v);
}

// The first free "settings.sqlite3.corrupt-<time>[-n]" name, so no earlier
// moved-aside save is ever replaced.
fs::path asideName(const fs::path& file) {
    std::string base = file.string() + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string name = base;
    // A second save moved aside within the same second gets the ending "-2", the next "-3".
    for (int n = 2;; ++n) {
        std::error_code ec;
        bool taken = false;
        // The journals are renamed with the same endings, so all four names must be free.
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            if (fs::exists(name + suffix, ec)) taken = true;
        if (!taken) return name;
        name = base + "-" + std::to_string(n);
    }
}

}  // namespace

Result<std::unique_ptr<SqliteSettingsStore>> SqliteSettingsStore::open(const fs::path& dir) {
    using R = Result<std::unique_ptr<SqliteSettingsStore>>;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir, ec))
        return R::failure("settings: cannot use data directory " + dir.string() + ": " +
                          (ec ? ec.message() : std::string("not a directory")));

    std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore());
    store->file_ = dir / SqliteSettingsStore::kFileName;
    // Something other than a file in the save's place (or its journal's) is the
    // player's to move; SQLite would only say "unable to open" or "disk I/O error".
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        fs::path p = store->file_.string() + suffix;
        if (std::string what = notAFile(p); !what.empty())
            return R::failure("settings: " + p.string() + " is " + what +
                              ", not a save file; move it away to keep progress");
    }
    // Asked before openFile_, because opening creates the file.
    const bool existed = fs::exists(store->file_, ec);
    auto size = [](const fs::path& p) {
        std::error_code e;
        auto n = fs::file_size(p, e);
        return e ? 0 : n;
    };
    // A 0-byte save with a filled WAL does not count as empty: the WAL may hold progress.
    const bool empty = existed && size(store->file_) == 0 && size(store->file_.string() + "-wal") == 0;
    OpenError err = store->openFile_();
    if (!err.failed()) {
        if (empty) {
            log("settings: " + store->file_.string() + " was empty (0 bytes); starting a fresh store");
            store->notice_ = "Your save file was empty, so a new save was started.";
        }
        store->checkWritable_();
        return R(std::move(store));
    }
    // Only damage in a file that was already there justifies moving it. A lock or a full disk
    // leaves the save where it is.
    if (!existed || !err.damaged)
        return R::failure("settings: cannot open " + store->file_.string() + ": " + err.reason);

    // The save itself is bad: keep it (and its WAL) under another name and start afresh.
    const fs::path aside = asideName(store->file_);
    // failOpen_ has closed the connection, so the files can be renamed. The WAL must follow its
    // database: the kept copy may need it, and it must not lie beside the new save.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        fs::path from = store->file_.string() + suffix;
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, aside.string() + suffix, ec);
        if (ec)
            return R::failure("settings: " + store->file_.string() + " is unreadable (" + err.reason +
                              ") and could not be moved aside: " + ec.message());
    }
    const std::string asideFile = aside.filename().string();
    log("settings: " + store->file_.string() + " could not be read (" + err.reason + "); moved aside as " + asideFile +
        ", starting a fresh store");
    store->notice_ = "Your saved progress could not be read (" + err.reason + "). It was kept as " + asideFile +
                     " and a new save was started.";

    // The name is free now and failOpen_ has cleared values_, so this attempt starts from nothing.
    // A second failure is final.
    err = store->openFile_();
    if (err.failed()) return R::failure("settings: cannot create " + store->file_.string() + ": " + err.reason);
    return R(std::move(store));
}

// The common exit of the opening steps. With SQLITE_OK, `what` alone is the reason; otherwise the
// two are joined, as in "cannot switch to WAL: the disk is full".
SqliteSettingsStore::OpenError SqliteSettingsStore::failOpen_(int rc, std::string what, bool damaged) {
    std::string reason = std::move(what);
    if (rc != SQLITE_OK) reason += (reason.empty() ? "" : ": ") + describe(db_, rc);
    // Closed only after describe() has read the error from the connection.
    close_();
    values_.clear();
    return OpenError{std::move(reason), damaged || isDamage(rc)};
}

SqliteSettingsStore::OpenError SqliteSettingsStore::openFile_() {
    // SQLite usually hands back a connection even when opening fails, so failOpen_ can take the
    // message from it and must close it.
    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return failOpen_(rc, "", false);
    // Codes now carry detail in their upper bits, which is why comparisons elsewhere mask with
    // 0xff.
    sqlite3_extended_result_codes(db_, 1);
    // Waits for another connection's lock for a while instead of failing at once.
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);

    // Until the file has passed its checks, closing must not touch it: no
    // checkpoint into a damaged file, and a WAL that may hold the only copy of
    // recent progress stays on disk to be moved aside with it.
    int keep = 1;
    sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &keep);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    bool fresh = false;
    if (OpenError e = checkFile_(fresh); e.failed()) return e;
    // The file passed, so closing may checkpoint and remove the WAL again.
    keep = 0;
    sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &keep);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    if (OpenError e = startWriting_(fresh); e.failed()) return e;
    if (OpenError e = loadValues_(); e.failed()) return e;
    // The two arrays are matched by position; reorder them together.
    const char* sql[] = {kUpsert, "BEGIN IMMEDIATE", "COMMIT", "ROLLBACK"};
    sqlite3_stmt** out[] = {&upsert_, &begin_, &commitStmt_, &rollback_};
    for (int i = 0; i < 4; ++i) {
        rc = sqlite3_prepare_v3(db_, sql[i], -1, SQLITE_PREPARE_PERSISTENT, out[i], nullptr);
        if (rc != SQLITE_OK) return failOpen_(rc, "cannot prepare statements", false);
    }
    return {};
}

SqliteSettingsStore::OpenError SqliteSettingsStore::checkFile_(bool& fresh) {
    std::vector<std::string> rows;
    int rc = queryText(db_, "PRAGMA quick_check", rows);
    if (rc != SQLITE_OK) return failOpen_(rc, "", false);
    // A sound database answers with the single row "ok"; other rows describe problems, and the
    // first becomes the reason.
    if (rows.empty() || rows.front() != "ok")
        return failOpen_(
            SQLITE_OK, "failed its integrity check: " + (rows.empty() ? std::string("no answer") : rows.front()), true);

    rows.clear();
    rc = queryText(db_, "PRAGMA user_version", rows);
    if (rc != SQLITE_OK || rows.empty()) return failOpen_(rc, "cannot read the format version", false);
    const int version = std::atoi(rows.front().c_str());
    fresh = false;
    // 0 is SQLite's value for a database that never set a version, so only one without any tables
    // counts as fresh.
    if (version == 0) {
        rows.clear();
        rc = queryText(db_, "SELECT count(*) FROM sqlite_master", rows);
        if (rc != SQLITE_OK || rows.empty()) return failOpen_(rc, "cannot list tables", false);
        if (rows.front() != "0") return failOpen_(SQLITE_OK, "a database without a format version", true);
        fresh = true;
        return {};
    }
    // Reported as damage so that open() moves the file aside whole instead of writing into a
    // format it does not know.
    if (version != kFormatVersion)
        return failOpen_(SQLITE_OK, "unknown format version " + std::to_string(version), true);
    // The table must have our shape (columns, key as primary key) before anything is written.
    for (const char* sql : {kSelect, kUpsert}) {
        // Preparing checks the names against the schema without running anything. A missing
        // column, or a key without a uniqueness rule for ON CONFLICT, fails here.
        sqlite3_stmt* probe = nullptr;
        rc = sqlite3_prepare_v2(db_, sql, -1, &probe, nullptr);
        sqlite3_finalize(probe);
        // SQLITE_ERROR means the table has the wrong shape; a code such as SQLITE_BUSY says
        // nothing against the file.
        if (rc != SQLITE_OK) return failOpen_(rc, "no usable prefs table", (rc & 0xff) == SQLITE_ERROR || isDamage(rc));
    }
    return {};
}

SqliteSettingsStore::OpenError SqliteSettingsStore::startWriting_(bool fresh) {
    std::vector<std::string> rows;
    int rc = queryText(db_, "PRAGMA journal_mode=WAL", rows);
    if (rc != SQLITE_OK) return failOpen_(rc, "cannot switch to WAL", false);
    if (rows.empty() || rows.front() != "wal")
        return failOpen_(SQLITE_OK, "cannot switch to WAL (journal mode " + (rows.empty() ? "?" : rows.front()) + ")",
                         false);
    // Not stored in the file: every connection sets it.
    rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    // In WAL mode FULL syncs the log at each commit, so a finished commit is meant to survive a
    // power cut.
    if (rc != SQLITE_OK) return failOpen_(rc, "", false);
    if (!fresh) return {};
    rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // sqlite3_exec stops at the first failing statement, which can leave the transaction from
        // kSchema open; autocommit is 0 in that case.
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return failOpen_(rc, "cannot create the prefs table", false);
    }
    return {};
}

SqliteSettingsStore::OpenError SqliteSettingsStore::loadValues_() {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, kSelect, -1, &st, nullptr);
    if (rc != SQLITE_OK) return failOpen_(rc, "cannot read the prefs table", false);
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        // Built with the byte count, so a key containing a NUL is kept whole.
        std::string key(k ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
        const int kind = sqlite3_column_int(st, 1);
        // Read before the value is fetched, because a conversion may change the type SQLite
        // reports.
        const int type = sqlite3_column_type(st, 2);
        if (kind == kKindInt && type == SQLITE_INTEGER) {
            values_.insert_or_assign(std::move(key), Value::ofInt(toInt(sqlite3_column_int64(st, 2))));
        } else if (kind == kKindFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            // Whole numbers are accepted as floats, so a row edited to 3 reads as 3.0.
            values_.insert_or_assign(std::move(key), Value::ofFloat(toFloat(sqlite3_column_double(st, 2))));
        } else if (kind == kKindFloat && type == SQLITE_TEXT &&
                   std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(st, 2))) == "NaN") {
            // SQLite turns a bound NaN into NULL, which the NOT NULL column refuses; writePending_
            // therefore stores this text.
            values_.insert_or_assign(std::move(key), Value::ofFloat(NAN));
        } else {
            // A hand-edited row we cannot type: leave it in the file untouched, read the default.
            log("settings: ignored key \"" + key + "\" (kind " + std::to_string(kind) + " with an unreadable value)");
        }
    }
    sqlite3_finalize(st);
    // The loop also ends on a read error. failOpen_ then drops the rows loaded so far, so no
    // partial save is used.
    if (rc != SQLITE_DONE) return failOpen_(rc, "cannot read the prefs table", false);
    return {};
}

void SqliteSettingsStore::checkWritable_() {
    // Said at start, not at the first save that fails: the player should know before playing.
    const fs::path dir = file_.parent_path().empty() ? fs::path(".") : file_.parent_path();
    std::string why;
    // The folder matters as much as the file, since SQLite creates the WAL and its index beside
    // the save.
    if (sqlite3_db_readonly(db_, "main") == 1 || ::access(file_.c_str(), W_OK) != 0)
        why = file_.filename().string() + " is read-only";
    else if (::access(dir.c_str(), W_OK) != 0)
        why = "its folder " + dir.string() + " is read-only";
    if (why.empty()) return;
    trouble_ = why;
    ++troubles_;
    log("settings: progress will not be saved: " + why);
    std::string text = "Your progress cannot be saved: " + why + ".";
    // open() may already have set the empty-save notice; both texts are kept.
    notice_ = notice_.empty() ? text : notice_ + " " + text;
}

// Statements go before their connection. Clearing the pointers makes a repeated call harmless, as
// when failOpen_ has closed and the destructor closes again.
void SqliteSettingsStore::close_() {
    for (sqlite3_stmt** st : {&upsert_, &begin_, &commitStmt_, &rollback_}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

SqliteSettingsStore::~SqliteSettingsStore() {
    // The last chance to save. After a failed open db_ is null, so this returns at once.
    commit();
    if (!dirty_.empty())
        log("settings: " + std::to_string(dirty_.size()) + " changes could not be saved at close: " + lastError_);
    close_();
}

// --- values ---

int SqliteSettingsStore::getInt(std::string_view key, int def) const {
    auto it = values_.find(key);
    return it == values_.end() ? def : it->second.asInt(def);
}

float SqliteSettingsStore::getFloat(std::string_view key, float def) const {
    auto it = values_.find(key);
    return it == values_.end() ? def : it->second.asFloat();
}

// Changes memory only; the key then waits in dirty_ for the next commit, even if the value is the
// same as before.
void SqliteSettingsStore::setInt(std::string_view key, int v) {
    values_.insert_or_assign(std::string(key), Value::ofInt(v));
    markDirty_(key);
}

void SqliteSettingsStore::setFloat(std::string_view key, float v) {
    values_.insert_or_assign(std::string(key), Value::ofFloat(v));
    markDirty_(key);
}

bool SqliteSettingsStore::has(std::string_view key) const { return values_.find(key) != values_.end(); }

std::vector<std::string> SqliteSettingsStore::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (auto& [k, v] : values_) out.push_back(k);
    return out;
}

void SqliteSettingsStore::markDirty_(std::string_view key) {
    // Looks up by view first, so setting a waiting key again builds no string.
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

// --- commit ---

void SqliteSettingsStore::commit() {
    // Frames without changes end here and start no transaction.
    if (dirty_.empty() || !db_) return;
    std::string err = writePending_();
    if (err.empty()) {
        if (failedCommits_ > 0)
            log("settings: saved again after " + std::to_string(failedCommits_) + " failed commits");
        failedCommits_ = 0;
        lastError_.clear();
        // Reached only after COMMIT succeeded; clearing earlier would lose changes when a write
        // fails.
        dirty_.clear();
        return;
    }
    ++failedCommits_;
    // One line per new reason: a full disk would otherwise log every frame.
    if (err != lastError_) {
        log("settings: could not save " + std::to_string(dirty_.size()) + " changes to " + file_.string() + ": " + err +
            " (kept for the next commit)");
        // Like the log line, the trouble text and count change only with a new reason, not on each
        // failed frame.
        trouble_ = err;
        ++troubles_;
    }
    lastError_ = std::move(err);
}

// Writes all dirty keys or none, and returns an empty string on success. dirty_ is left for
// commit() to clear.
std::string SqliteSettingsStore::writePending_() {
    // BEGIN IMMEDIATE takes the write lock up front, so a busy database fails here and not halfway
    // through the keys.
    int rc = finishStep(begin_);
    if (rc != SQLITE_OK) return describe(db_, rc);
    for (const std::string& key : dirty_) {
        // The lookup cannot miss: setters store the value before marking the key, and single
        // entries are not erased.
        const Value& v = values_.find(key)->second;
        // SQLITE_STATIC makes no copy; the key stays in dirty_ unchanged until the step has run.
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (!v.isFloat) {
            sqlite3_bind_int(upsert_, 2, kKindInt);
            sqlite3_bind_int(upsert_, 3, v.i);
        } else {
            sqlite3_bind_int(upsert_, 2, kKindFloat);
            if (std::isnan(v.f))
                sqlite3_bind_text(upsert_, 3, "NaN", 3, SQLITE_STATIC);
            else
                sqlite3_bind_double(upsert_, 3, static_cast<double>(v.f));
        }
        rc = finishStep(upsert_);
        if (rc != SQLITE_OK) break;
    }
    // Skipped after a failed upsert, so the keys written before it are rolled back too.
    if (rc == SQLITE_OK) rc = finishStep(commitStmt_);
    if (rc == SQLITE_OK) return {};
    // Taken before the rollback, which would overwrite the connection's error.
    std::string err = describe(db_, rc);
    // Some errors make SQLite roll back by itself; autocommit is then on again and there is
    // nothing left to undo.
    if (!sqlite3_get_autocommit(db_)) finishStep(rollback_);
    return err;
}

// --- tools ---

std::string SqliteSettingsStore::quickCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is an error instead of becoming a new, empty
    // database.
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    std::string result;
    if (rc != SQLITE_OK) {
        result = describe(db, rc);
    } else {
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        std::vector<std::string> rows;
        rc = queryText(db, "PRAGMA quick_check", rows);
        if (rc != SQLITE_OK)
            result = describe(db, rc);
        else
            result = rows.empty() ? "no answer" : rows.front();
    }
    // Also needed after a failed open, which can still leave a connection to release; null is
    // accepted.
    sqlite3_close_v2(db);
    return result;
}

}  // namespace plat
