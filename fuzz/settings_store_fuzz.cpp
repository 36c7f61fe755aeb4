// Saves from untrusted bytes. The first byte picks how the rest is used:
//   even: the bytes are the database file itself;
//   odd:  rows (key, kind, value of any SQLite type) in a well-formed prefs
//         table, so the value decoding is reached.
// Opening either moves a bad save aside or reads it; nothing crashes, and a
// store that opened can be written and read back.
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/services/SqliteSettingsStore.h"

namespace {
namespace fs = std::filesystem;

// In memory when the machine has /dev/shm: every run syncs a fresh database.
fs::path folder() {
    std::error_code ec;
    static fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    static fs::path dir = base / ("gb-fuzz-save-" + std::to_string(::getpid()));
    return dir;
}

// Pops the next n bytes (fewer at the end).
std::string take(const std::uint8_t*& p, const std::uint8_t* end, std::size_t n) {
    n = std::min<std::size_t>(n, static_cast<std::size_t>(end - p));
    std::string s(reinterpret_cast<const char*>(p), n);
    p += n;
    return s;
}

void writeRows(const fs::path& file, const std::uint8_t* p, const std::uint8_t* end) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) return;
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value NOT "
                 "NULL) WITHOUT ROWID; PRAGMA user_version = 1;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES(?1, ?2, ?3)", -1, &st, nullptr);
    for (int rows = 0; p < end && rows < 64; ++rows) {
        std::string key = take(p, end, p < end ? *p++ % 16 : 0);
        int kind = p < end ? static_cast<std::int8_t>(*p++) % 4 : 0;
        int type = p < end ? *p++ % 5 : 0;
        std::string v = take(p, end, 8);
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 2, kind);
        std::int64_t i = 0;
        double d = 0;
        std::memcpy(&i, v.data(), std::min(v.size(), sizeof i));
        std::memcpy(&d, v.data(), std::min(v.size(), sizeof d));
        switch (type) {
            case 0: sqlite3_bind_int64(st, 3, i); break;
            case 1: sqlite3_bind_double(st, 3, d); break;
            case 2: sqlite3_bind_text(st, 3, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT); break;
            case 3: sqlite3_bind_blob(st, 3, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT); break;
            default: sqlite3_bind_text(st, 3, "NaN", 3, SQLITE_STATIC); break;
        }
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::error_code ec;
    fs::remove_all(folder(), ec);
    fs::create_directories(folder(), ec);
    const fs::path file = folder() / plat::SqliteSettingsStore::kFileName;
    if (data[0] % 2 == 0)
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data + 1), size - 1);
    else
        writeRows(file, data + 1, data + size);

    plat::Log::clear();
    auto store = plat::SqliteSettingsStore::open(folder());
    if (!store) return 0;
    auto& s = *store.value();
    for (const auto& k : s.keys()) {
        (void)s.getInt(k);
        (void)s.getFloat(k);
    }
    s.setInt("fuzz.int", 7);
    s.setFloat("fuzz.float", 0.5f);
    s.commit();
    if (s.pending() == 0 && (s.getInt("fuzz.int") != 7 || s.getFloat("fuzz.float") != 0.5f)) __builtin_trap();
    return 0;
}
