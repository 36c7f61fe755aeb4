// The semantics every settings store shares, run against the memory store and
// the SQLite store. For SQLite, reopen() commits, closes and opens the file
// again, so each case is also a round trip through the database.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>

#include "platform/services/MemorySettingsStore.h"
#include "platform/services/SqliteSettingsStore.h"

#include "../../support/TempDir.h"

namespace fs = std::filesystem;
using plat::SettingsStore;

namespace {

// Stands for a store without a file behind it. With persists false, reopen() leaves the object in
// place, as a new one would start empty.
struct MemoryKind {
    static constexpr bool persists = false;
    static std::unique_ptr<SettingsStore> open(const fs::path&) {
        return std::make_unique<plat::MemorySettingsStore>();
    }
};

// Opens the database store in the given directory. A failed open is recorded as a test failure and
// replaced by a memory store, so the test body still has a non-null object to call.
struct SqliteKind {
    static constexpr bool persists = true;
    static std::unique_ptr<SettingsStore> open(const fs::path& dir) {
        auto r = plat::SqliteSettingsStore::open(dir);
        if (r.ok()) return std::move(r.value());
        ADD_FAILURE() << r.error();
        return std::make_unique<plat::MemorySettingsStore>();
    }
};

// Exposes the float's bit pattern, because == cannot tell -0.f from 0.f and is false for a NaN
// even against itself.
std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// key("a", i), spelled so GCC 12 at -O2 raises no false -Wrestrict.
std::string key(const char* prefix, int i) {
    std::string k(prefix);
    k += std::to_string(i);
    return k;
}

}  // namespace

// Runs each test below once per kind. Member order matters: store's initialiser uses dir, so dir
// comes first, and destruction in reverse order closes the store before its directory goes.
template <class Kind>
class SettingsStoreTest : public ::testing::Test {
protected:
    void reopen() {
        if constexpr (Kind::persists) {
            store->commit();
            // Destroys the old store before opening the next. A plain assignment would evaluate
            // open() first and have two stores on one file for a moment. Pointers and references
            // taken from store before this are dangling afterwards.
            store.reset();
            store = Kind::open(dir.path);
        }
    }
    TempDir dir;
    std::unique_ptr<SettingsStore> store = Kind::open(dir.path);
};

using StoreKinds = ::testing::Types<MemoryKind, SqliteKind>;
TYPED_TEST_SUITE(SettingsStoreTest, StoreKinds);

TYPED_TEST(SettingsStoreTest, UnwrittenKeysReadTheirDefault) {
    // Inside a typed test the fixture is a dependent base class, so its members need this->. The
    // reference is not used again after reopen(), which may replace the object.
    auto& s = *this->store;
    EXPECT_EQ(s.getInt("Cash"), 0);
    EXPECT_EQ(s.getInt("T_LevelsFirstMode", 1), 1);
    EXPECT_EQ(s.getFloat("sound"), 0.f);
    EXPECT_EQ(s.getFloat("sound", 0.25f), 0.25f);
    EXPECT_FALSE(s.has("Cash"));
    EXPECT_TRUE(s.keys().empty());
    // Reading never creates a key.
    this->reopen();
    EXPECT_FALSE(this->store->has("Cash"));
    EXPECT_TRUE(this->store->keys().empty());
}

TYPED_TEST(SettingsStoreTest, KeysAreExactStrings) {
    // "FreeVehicle" and "freeVehicle" are two keys of the game; the quote key
    // would break any store that builds SQL from key text.
    const std::string odd = "x'); DROP TABLE prefs; --";
    this->store->setInt("FreeVehicle", 1);
    this->store->setInt("freeVehicle", 7);
    this->store->setInt("Cash", 500);
    this->store->setInt(odd, 3);
    // The empty string is an ordinary key here: it can be written, read back and listed.
    this->store->setInt("", 4);
    this->store->setFloat("\xc3\xa9t\xc3\xa9", 0.5f);  // UTF-8 "été"
    this->reopen();
    auto& s = *this->store;
    EXPECT_EQ(s.getInt("FreeVehicle"), 1);
    EXPECT_EQ(s.getInt("freeVehicle"), 7);
    EXPECT_EQ(s.getInt("Cash"), 500);
    // Near misses in case or with a trailing space must not match, which would happen under a
    // case-folding or trimming comparison.
    EXPECT_FALSE(s.has("cash"));
    EXPECT_FALSE(s.has("CASH"));
    EXPECT_FALSE(s.has("Cash "));
    EXPECT_EQ(s.getInt("cash", -1), -1);
    EXPECT_EQ(s.getInt(odd), 3);
    EXPECT_EQ(s.getInt(""), 4);
    EXPECT_EQ(s.getFloat("\xc3\xa9t\xc3\xa9"), 0.5f);
    // Sorted by bytes: '' < 'C' < 'F' < 'f' < 'x' < 0xc3.
    EXPECT_EQ(s.keys(), (std::vector<std::string>{"", "Cash", "FreeVehicle", "freeVehicle", odd, "\xc3\xa9t\xc3\xa9"}));
}

TYPED_TEST(SettingsStoreTest, ValuesComeBackBitForBit) {
    const int ints[] = {0, 1, -1, 500, INT_MAX, INT_MIN};
    // Values that a detour through short decimal text or flushed denormals would damage: inexact
    // fractions, negative zero, the smallest normal and denormal, both extremes and the
    // infinities. 16777216 is 2^24, where floats stop covering every integer.
    const float floats[] = {
        0.1f,    0.3f,     1.f / 3.f, -0.f,      1.f,       FLT_MIN, std::numeric_limits<float>::denorm_min(),
        FLT_MAX, -FLT_MAX, INFINITY,  -INFINITY, 16777216.f};
    for (int i = 0; i < static_cast<int>(std::size(ints)); ++i) this->store->setInt(key("i", i), ints[i]);
    for (int i = 0; i < static_cast<int>(std::size(floats)); ++i) this->store->setFloat(key("f", i), floats[i]);
    // Kept out of the table because a NaN's exact bits are not part of the promise; it just has to
    // come back as some NaN.
    this->store->setFloat("nan", NAN);
    this->reopen();
    for (int i = 0; i < static_cast<int>(std::size(ints)); ++i)
        EXPECT_EQ(this->store->getInt(key("i", i)), ints[i]) << i;
    for (int i = 0; i < static_cast<int>(std::size(floats)); ++i)
        EXPECT_EQ(bits(this->store->getFloat(key("f", i))), bits(floats[i])) << "float #" << i;
    EXPECT_TRUE(std::isnan(this->store->getFloat("nan")));
}

TYPED_TEST(SettingsStoreTest, OverwriteReplacesValueAndKind) {
    auto* s = this->store.get();
    s->setInt("Cash", 100);
    s->setInt("Cash", 2125);
    EXPECT_EQ(s->getInt("Cash"), 2125);
    s->setFloat("sound", 1.f);
    s->setFloat("sound", 0.4f);
    s->setInt("flag", 1);
    // Setting a key under the other kind takes over the same entry. The integer read below
    // truncates 2.5 to 2.
    s->setFloat("flag", 2.5f);  // now a float key
    this->reopen();
    // reopen() may have destroyed the store behind s, so the pointer is fetched again.
    s = this->store.get();
    EXPECT_EQ(s->getInt("Cash"), 2125);
    EXPECT_EQ(s->getFloat("sound"), 0.4f);
    EXPECT_EQ(s->getFloat("flag"), 2.5f);
    EXPECT_EQ(s->getInt("flag"), 2);
    EXPECT_TRUE(s->has("flag"));
    // Cash, sound and flag: neither overwriting nor the change of kind leaves a second entry
    // behind.
    EXPECT_EQ(s->keys().size(), 3u);
}

TYPED_TEST(SettingsStoreTest, ReadingAcrossKindsConverts) {
    struct AsFloat {
        int stored;
        float read;
    };
    struct AsInt {
        float stored;
        int read;  // with default 9
    };
    // 16777217 is 2^24 + 1, which a float cannot hold, so it rounds to 16777216; INT_MAX likewise
    // rounds up to 2^31.
    const AsFloat asFloat[] = {{7, 7.f}, {-3, -3.f}, {16777217, 16777216.f}, {INT_MAX, 2147483648.f}};
    // Fractions are dropped towards zero, so -2.75 gives -2 and not -3. Values beyond the int
    // range stop at its nearest end: 3e9 gives INT_MAX. NaN has no nearest integer and yields the
    // caller's default, 9.
    const AsInt asInt[] = {{2.75f, 2},       {-2.75f, -2},        {0.999f, 0},          {3e9f, INT_MAX},
                           {-3e9f, INT_MIN}, {INFINITY, INT_MAX}, {-INFINITY, INT_MIN}, {NAN, 9}};
    for (int i = 0; i < static_cast<int>(std::size(asFloat)); ++i) this->store->setInt(key("a", i), asFloat[i].stored);
    for (int i = 0; i < static_cast<int>(std::size(asInt)); ++i) this->store->setFloat(key("b", i), asInt[i].stored);
    this->reopen();
    for (int i = 0; i < static_cast<int>(std::size(asFloat)); ++i)
        EXPECT_EQ(this->store->getFloat(key("a", i), 9.f), asFloat[i].read) << asFloat[i].stored;
    for (int i = 0; i < static_cast<int>(std::size(asInt)); ++i)
        EXPECT_EQ(this->store->getInt(key("b", i), 9), asInt[i].read) << asInt[i].stored;
}
