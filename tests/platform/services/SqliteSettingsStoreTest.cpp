/*
 * Tests the database-backed settings store through its own interface and through raw access to its
 * file. A second SQLite connection inspects or alters what the store has committed, while plain
 * file helpers plant damaged contents and look for saves that were moved aside. Changes gather in
 * memory until commit() or the destructor writes them, so tests commit or destroy a store before
 * looking at the file. Two tests fork a child, one to be killed while writing and one to fill a
 * private disk, and judge it from the parent by its exit status.
 */
#include "platform/services/SqliteSettingsStore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sched.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

#include "../../support/TempDir.h"

namespace fs = std::filesystem;
using plat::SqliteSettingsStore;

namespace {

// Reports a failed open as a test failure and returns null. Tests that could go on to dereference
// it after a planted fault assert on the pointer first.
std::unique_ptr<SqliteSettingsStore> openStore(const fs::path& dir) {
    auto r = SqliteSettingsStore::open(dir);
    if (!r.ok()) {
        ADD_FAILURE() << r.error();
        return nullptr;
    }
    return std::move(r.value());
}

// A second connection, as the sqlite3 tool would see the file.
struct Peek {
    sqlite3* db = nullptr;
    // sqlite3_open can leave a handle even on failure, so the destructor closes db in either case;
    // closing null is harmless.
    explicit Peek(const fs::path& file) { EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK); }
    ~Peek() { sqlite3_close(db); }
    // Rows of the query, columns joined with '|'.
    std::vector<std::string> rows(const char* sql) {
        std::vector<std::string> out;
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::string row;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                // A SQL NULL comes back as a null pointer and is spelled out, since appending a
                // null char pointer to a string is undefined. Other types are converted to text by
                // SQLite, so integer 500 reads as "500".
                const unsigned char* t = sqlite3_column_text(st, c);
                if (c) row += '|';
                row += t ? reinterpret_cast<const char*>(t) : "NULL";
            }
            out.push_back(row);
        }
        sqlite3_finalize(st);
        return out;
    }
    // Runs several statements separated by semicolons in one call, which rows() cannot do because
    // prepare compiles just the first.
    void exec(const char* sql) {
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    }
};

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// The prefix also matches companions such as a moved "-wal" file. Sorting puts the shorter name
// first, so within one timestamp element 0 is the database itself.
std::vector<fs::path> asideFiles(const fs::path& dir) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("settings.sqlite3.corrupt-", 0) == 0) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

class SqliteSettingsStoreTest : public ::testing::Test {
protected:
    // The log is shared by the whole process; clearing it keeps messages of earlier tests out of
    // contains() and count().
    void SetUp() override { plat::Log::clear(); }
    TempDir dir;
    fs::path file() const { return dir.path / "settings.sqlite3"; }
};

}  // namespace

TEST_F(SqliteSettingsStoreTest, FileHasTheDocumentedFormat) {
    auto s = openStore(dir.path);
    s->setInt("Cash", 500);
    s->setFloat("sound", 0.75f);
    s->commit();
    // Opened after the commit, while the store is still open: another connection sees committed
    // data and nothing earlier.
    Peek db(file());
    EXPECT_EQ(db.rows("PRAGMA user_version"), std::vector<std::string>{"1"});
    EXPECT_EQ(db.rows("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
    auto schema = db.rows("SELECT sql FROM sqlite_master WHERE name = 'prefs'");
    ASSERT_EQ(schema.size(), 1u);
    EXPECT_EQ(schema[0],
              "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID");
    // Kind 0 marks an integer and 1 a float. 0.75 is exact in binary, so its text form has no
    // stray digits.
    EXPECT_EQ(db.rows("SELECT key, kind, typeof(value), value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"Cash|0|integer|500", "sound|1|real|0.75"}));
    EXPECT_EQ(SqliteSettingsStore::quickCheck(file()), "ok");
    EXPECT_EQ(s->notice(), "");
}

TEST_F(SqliteSettingsStoreTest, CommitWritesOnlyWhatChanged) {
    auto s = openStore(dir.path);
    s->setInt("a", 1);
    s->setInt("b", 2);
    s->setInt("a", 3);
    // Counts distinct changed keys, not calls: a was set twice and b once, which makes 2.
    EXPECT_EQ(s->pending(), 2u);
    s->commit();
    EXPECT_EQ(s->pending(), 0u);

    Peek db(file());
    // data_version moves when a different connection commits, and is comparable just within one
    // connection, so the same Peek must ask both times.
    auto version = db.rows("PRAGMA data_version");
    s->commit();  // nothing changed: no transaction at all
    EXPECT_EQ(db.rows("PRAGMA data_version"), version);

    // Change "b" behind the store's back; a commit of "a" alone must leave it.
    db.exec("UPDATE prefs SET value = 99 WHERE key = 'b'");
    // b is unchanged in the store's memory, where it is still 2. Rewriting the whole table would
    // put that 2 back over the 99.
    s->setInt("a", 4);
    s->commit();
    EXPECT_EQ(db.rows("SELECT key, value FROM prefs ORDER BY key"), (std::vector<std::string>{"a|4", "b|99"}));
}

TEST_F(SqliteSettingsStoreTest, DestructorCommits) {
    // The temporary store dies at the end of this statement, with no commit() call, so the
    // destructor has to write the value before the next line opens the file.
    openStore(dir.path)->setInt("Cash", 42);
    EXPECT_EQ(openStore(dir.path)->getInt("Cash"), 42);
}

TEST_F(SqliteSettingsStoreTest, FailedCommitKeepsChangesAndSaysWhy) {
    auto s = openStore(dir.path);
    s->setInt("kept", 1);
    s->commit();
    Peek db(file());
    // The triggers make each write to the table fail inside SQLite. Both kinds are needed because
    // "kept" already has a row and "new" does not.
    db.exec(
        "CREATE TRIGGER no_insert BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'disk says no'); END;"
        "CREATE TRIGGER no_update BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'disk says no'); END;");

    s->setInt("kept", 2);
    s->setFloat("new", 1.5f);
    s->commit();
    s->commit();  // a stuck disk is reported once, not every frame
    EXPECT_EQ(s->pending(), 2u);
    EXPECT_EQ(plat::Log::count("disk says no"), 1);
    EXPECT_EQ(s->getInt("kept"), 2);  // memory keeps the new values meanwhile
    // Nothing of the failed transaction reached the file.
    EXPECT_EQ(db.rows("SELECT key, value FROM prefs"), std::vector<std::string>{"kept|1"});

    db.exec("DROP TRIGGER no_insert; DROP TRIGGER no_update;");
    s->commit();
    EXPECT_EQ(s->pending(), 0u);
    EXPECT_TRUE(plat::Log::contains("saved again"));
    // Closing first makes the next store read from the file, so the values checked are those on
    // disk and not the ones in memory.
    s.reset();
    auto again = openStore(dir.path);
    EXPECT_EQ(again->getInt("kept"), 2);
    EXPECT_EQ(again->getFloat("new"), 1.5f);
}

// A writer killed with SIGKILL mid-burst leaves a sound database holding one
// whole transaction: the three keys of one iteration agree.
TEST_F(SqliteSettingsStoreTest, SurvivesWriterKilledMidBurst) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    // The child opens its own store after the fork, because an SQLite connection must not be
    // carried across one.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        auto r = SqliteSettingsStore::open(dir.path);
        // _exit skips the destructors and exit handlers inherited from the parent, among them the
        // cleanup of the shared temporary directory.
        if (!r.ok()) _exit(3);
        auto& s = *r.value();
        // Has no end of its own: the parent's signal stops it at an arbitrary point, possibly in
        // the middle of a commit.
        for (int i = 1;; ++i) {
            s.setInt("counter", i);
            s.setInt(std::string("k").append(std::to_string(i % 100)), i);
            s.setFloat("f", static_cast<float>(i) * 0.5f);
            s.commit();
            // Tells the parent that 200 commits are done, while the loop keeps writing so that the
            // kill falls into ongoing work.
            if (i == 200 && ::write(pipeFds[1], "200\n", 4) != 4) _exit(4);
        }
    }
    ::close(pipeFds[1]);
    char buf[8] = {};
    // Blocks until the child reports. The parent has closed its own write end, so if the child
    // dies early read() returns 0 instead of waiting forever.
    ASSERT_EQ(::read(pipeFds[0], buf, 4), 4) << "writer died before 200 commits";
    ::close(pipeFds[0]);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Confirms that the signal ended the child, and not one of its own error exits.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    EXPECT_EQ(SqliteSettingsStore::quickCheck(file()), "ok");
    auto s = openStore(dir.path);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->notice(), "");
    // Ties the three keys together. If the last whole commit was number 257, counter is 257, k57
    // must be 257 and f must be 128.5; a mixture of two iterations would break one of these.
    const int counter = s->getInt("counter");
    EXPECT_GE(counter, 200);
    EXPECT_EQ(s->getInt(std::string("k").append(std::to_string(counter % 100))), counter);
    EXPECT_EQ(s->getFloat("f"), static_cast<float>(counter) * 0.5f);
    EXPECT_TRUE(asideFiles(dir.path).empty());
}

TEST_F(SqliteSettingsStoreTest, DamagedSaveIsMovedAsideAndAFreshOneStarts) {
    // make plants one kind of damage at the given path; lambdas without captures convert to this
    // plain function pointer.
    struct Case {
        const char* name;
        void (*make)(const fs::path& file);
        const char* reason;  // in the log line and the notice
    };
    const Case cases[] = {
        {"garbage bytes",
         [](const fs::path& f) {
             writeFile(f, std::string(5000, '\x5a') + "not a database");
             writeFile(f.string() + "-wal", "stale wal");
         },
         "not a database"},
        {"unknown format version",
         [](const fs::path& f) {
             { openStore(f.parent_path())->setInt("Cash", 5); }
             // The store in the line above lives in its own block, so it has committed and closed
             // before the version is changed.
             Peek(f).exec("PRAGMA user_version = 7");
         },
         "unknown format version 7"},
        {"missing table",
         [](const fs::path& f) {
             Peek db(f);
             // The version is the accepted one, so opening has to get past that check and notice
             // that the prefs table is absent.
             db.exec("CREATE TABLE other(x); PRAGMA user_version = 1;");
         },
         "prefs"},
        {"truncated",
         [](const fs::path& f) {
             {
                 auto s = openStore(f.parent_path());
                 // Enough rows to spread over many pages, so that cutting the file in half removes
                 // pages the database still refers to. The block's end commits and closes the
                 // store before the cut.
                 for (int i = 0; i < 3000; ++i) s->setInt("key number " + std::to_string(i), i);
             }
             fs::resize_file(f, fs::file_size(f) / 2);
         },
         "malformed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir d;
        const fs::path f = d.path / "settings.sqlite3";
        c.make(f);
        // Taken after the damage and before the open, as the reference for the byte comparison
        // below.
        const std::string before = readFile(f);
        plat::Log::clear();
        // Brackets the open: the number in the moved file's name is in seconds since the epoch and
        // must fall between t0 and t1.
        const auto t0 = std::time(nullptr);
        auto s = openStore(d.path);
        const auto t1 = std::time(nullptr);
        ASSERT_TRUE(s);

        auto aside = asideFiles(d.path);
        ASSERT_GE(aside.size(), 1u);
        const std::string name = aside[0].filename().string();
        // stoll reads the digits after the prefix and stops at the first other character, so a
        // trailing suffix would not disturb it.
        const long long stamp = std::stoll(name.substr(std::string("settings.sqlite3.corrupt-").size()));
        EXPECT_GE(stamp, t0);
        EXPECT_LE(stamp, t1);
        // Comparing inside EXPECT_TRUE keeps thousands of raw bytes out of the failure message.
        EXPECT_TRUE(readFile(aside[0]) == before) << "the old save is kept byte for byte";

        EXPECT_TRUE(s->keys().empty());
        EXPECT_EQ(s->getInt("Cash"), 0);
        EXPECT_NE(s->notice().find(name), std::string::npos) << s->notice();
        EXPECT_NE(s->notice().find(c.reason), std::string::npos) << s->notice();
        EXPECT_TRUE(plat::Log::contains("moved aside as " + name));
        EXPECT_TRUE(plat::Log::contains(c.reason));

        s->setInt("Cash", 10);
        // Closes the store, and so commits Cash, before the file is checked and opened again.
        s.reset();
        EXPECT_EQ(SqliteSettingsStore::quickCheck(f), "ok");
        EXPECT_EQ(openStore(d.path)->getInt("Cash"), 10);
        EXPECT_EQ(asideFiles(d.path).size(), aside.size()) << "a fresh save is not moved aside again";
    }
}

TEST_F(SqliteSettingsStoreTest, StaleWalOfADamagedSaveGoesWithIt) {
    writeFile(file(), "garbage");
    writeFile(file().string() + "-wal", "stale wal");
    auto s = openStore(dir.path);
    auto aside = asideFiles(dir.path);
    ASSERT_GE(aside.size(), 2u);
    // The log keeps its pairing: it takes the database's new name plus "-wal".
    EXPECT_EQ(readFile(aside[0].string() + "-wal"), "stale wal");
    // A file of that name may exist again, since the fresh store runs in WAL mode and makes its
    // own. What must be gone is the old content.
    EXPECT_FALSE(fs::exists(file().string() + "-wal") && readFile(file().string() + "-wal") == "stale wal");
}

TEST_F(SqliteSettingsStoreTest, TroubleAroundTheFileLeavesItAlone) {
    // A folder where the save should be: nothing to move aside, open fails with the path.
    fs::create_directory(file());
    auto r = SqliteSettingsStore::open(dir.path);
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find(file().string()), std::string::npos) << r.error();
    EXPECT_TRUE(asideFiles(dir.path).empty());

    // A data directory that cannot exist.
    writeFile(dir.path / "plain", "x");
    // "plain" is a regular file, so no directory can be created beneath it, whatever the user's
    // rights.
    auto r2 = SqliteSettingsStore::open(dir.path / "plain" / "sub");
    ASSERT_FALSE(r2.ok());
    EXPECT_NE(r2.error().find("plain"), std::string::npos) << r2.error();
}

namespace {
// Makes `p` unwritable even for root (an immutable file), or says it cannot.
bool makeReadOnly(const fs::path& p, bool on) {
    // For an ordinary user permission bits are enough. Root bypasses them, so the file gets the
    // immutable flag instead, which the file system may not support; that is when false comes
    // back.
    if (::geteuid() != 0) {
        fs::permissions(p, on ? fs::perms::owner_read : fs::perms::owner_read | fs::perms::owner_write);
        return true;
    }
    int fd = ::open(p.c_str(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    // Starts from the flags just read, so the file's other attributes survive. The && below skips
    // the write if that read failed.
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
}
}  // namespace

// These used to come out as SQLite's "unable to open database file" and "disk I/O error".
TEST_F(SqliteSettingsStoreTest, WhatStandsInTheSavesPlaceIsNamed) {
    struct Case {
        const char* name;
        int kind;  // 0 folder, 1 FIFO
        const char* what;
    };
    const Case cases[] = {{"settings.sqlite3", 0, " is a folder, not a save file"},
                          {"settings.sqlite3", 1, " is a FIFO, not a save file"},
                          {"settings.sqlite3-wal", 0, " is a folder, not a save file"}};
    for (const auto& c : cases) {
        TempDir d;
        fs::path p = d.path / c.name;
        // Opening a FIFO for reading normally waits for a writer, so this case also shows that
        // open() returns instead of hanging.
        if (c.kind == 0)
            fs::create_directory(p);
        else
            ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
        auto r = SqliteSettingsStore::open(d.path);
        ASSERT_FALSE(r.ok()) << c.name;
        // The full path stands directly before the description. In the third case it is the -wal
        // path that is named, although no database file exists beside it.
        EXPECT_NE(r.error().find(p.string() + c.what), std::string::npos) << r.error();
        EXPECT_TRUE(asideFiles(d.path).empty());
    }
}

TEST_F(SqliteSettingsStoreTest, AnEmptySaveIsReportedAndStartsFresh) {
    // SQLite accepts a zero-byte file as a new, valid database, so this condition does not surface
    // as an SQLite error and needs its own check.
    writeFile(file(), "");
    auto s = openStore(dir.path);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->notice(), "Your save file was empty, so a new save was started.");
    EXPECT_TRUE(plat::Log::contains("was empty (0 bytes)"));
    s->setInt("Cash", 5);
    s->commit();
    EXPECT_EQ(s->pending(), 0u);
}

// A read-only save opened silently and only the first write logged.
TEST_F(SqliteSettingsStoreTest, AReadOnlySaveIsSaidAtStart) {
    openStore(dir.path)->setInt("Cash", 7);
    if (!makeReadOnly(file(), true)) GTEST_SKIP() << "cannot make a file read-only here";
    {
        auto s = openStore(dir.path);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->getInt("Cash"), 7);
        EXPECT_EQ(s->notice(), "Your progress cannot be saved: settings.sqlite3 is read-only.");
        EXPECT_EQ(s->trouble(), "settings.sqlite3 is read-only");
        s->setInt("Cash", 8);
        s->commit();
        // The change stays pending because it could not be written. The store is destroyed at the
        // end of this block, while the file is still read-only.
        EXPECT_EQ(s->pending(), 1u);
    }
    // Undone so the temporary directory can be deleted; an immutable file cannot be removed, even
    // by root.
    makeReadOnly(file(), false);
}

// A full disk (a small tmpfs in a private mount namespace) is named as such.
TEST_F(SqliteSettingsStoreTest, AFullDiskIsNamed) {
    // The mounts happen in a child, so they vanish with its namespace and the parent's view of the
    // directory stays as it was.
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The first form needs privileges. The second adds a user namespace, which gives an
        // ordinary user the right to mount inside it. Exit code 77 means the system allows
        // neither, and the parent turns it into a skip.
        if (::unshare(CLONE_NEWNS) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) ::_exit(77);
        // Makes mount propagation private, so that the tmpfs mounted next does not spread to other
        // namespaces.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) ::_exit(77);
        if (::mount("tmpfs", dir.path.c_str(), "tmpfs", 0, "size=512k") != 0) ::_exit(77);
        auto r = SqliteSettingsStore::open(dir.path);
        if (!r.ok()) ::_exit(2);
        auto& s = *r.value();
        // Saved while there is still room, so the failure below concerns a working store and not
        // its creation.
        s.setInt("Cash", 1);
        s.commit();
        {
            std::ofstream fill(dir.path / "filler", std::ios::binary);
            std::string block(4096, 'x');
            // Writes 4 KiB blocks until the stream fails, which leaves the 512 KiB file system
            // with next to no space.
            while (fill.write(block.data(), block.size())) {
            }
        }
        // 2000 new rows need more room than is left, so this commit must fail and keep its keys
        // pending.
        for (int i = 0; i < 2000; ++i) s.setInt("key" + std::to_string(i), i);
        s.commit();
        bool named = s.pending() > 0 && s.trouble() == "the disk is full";
        std::error_code ec;
        // Frees the space again. Success needs both halves: the failure was named, and the same
        // pending keys went through on the next commit.
        fs::remove(dir.path / "filler", ec);
        s.commit();  // room again: saving resumes
        ::_exit(named && s.pending() == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // A child that crashed has no exit code to read, so this is settled before WEXITSTATUS is
    // used.
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no private mount namespace here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
