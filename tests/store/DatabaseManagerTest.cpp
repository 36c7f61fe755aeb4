/*
 * Checks the static stores for cash, level, sound and vehicle ownership against the settings keys
 * behind them. Reads fall back to a default and leave the settings untouched; writes go to keys
 * that the tests also read directly. Which level GetLevelNo returns depends on the static
 * Selection::choiceModeName, so that must be set before the call.
 */
#include <gtest/gtest.h>

#include <limits>

#include "frontend/ChoicemodeSelection.h"
#include "platform/services/Settings.h"
#include "platform/testing/Harness.h"
#include "store/DatabaseManager.h"
#include "store/PrefsManger.h"
#include "store/Selection.h"

using namespace game;
using plat::testing::Harness;

TEST(DatabaseManagerTest, FreshInstallReadsTheCatalogueDefaults) {
    Harness h;
    EXPECT_EQ(DatabaseManager::GetCash(), 0);
    for (const char* mode : {"FirstMode", "SecondMode", "ThirdMode"}) {
        Selection::choiceModeName = mode;
        EXPECT_EQ(DatabaseManager::GetLevelNo(), 0) << mode;
    }
    EXPECT_EQ(DatabaseManager::GetSoundVal(), 0.0f);
    // Level, locked level and mode count from 1 when nothing is stored, unlike the values above,
    // which fall back to 0.
    EXPECT_EQ(PrefsManger::GetCurrentLevel(), 1);
    EXPECT_EQ(PrefsManger::GetLockedLevel(), 1);
    EXPECT_EQ(PrefsManger::GetLevelMode(), 1);
    EXPECT_EQ(PrefsManger::GetFromGamePlay(), 0);
    EXPECT_TRUE(h.settings().keys().empty());  // reads never write
}

TEST(DatabaseManagerTest, CashAddsSubtractsAndMayGoBelowZero) {
    Harness h;
    // SetCash adds its argument to the balance instead of replacing it: 1000, then -500, leaves
    // 500.
    DatabaseManager::SetCash(1000);
    DatabaseManager::SetCash(-500);
    EXPECT_EQ(DatabaseManager::GetCash(), 500);
    DatabaseManager::DeductCash(800);
    EXPECT_EQ(DatabaseManager::GetCash(), -300);
    EXPECT_EQ(h.settings().getInt("Cash"), -300);
}

TEST(DatabaseManagerTest, CashStopsAtTheIntLimitsInsteadOfWrapping) {
    Harness h;
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    DatabaseManager::SetCash(kMax - 10);
    DatabaseManager::SetCash(100);
    EXPECT_EQ(DatabaseManager::GetCash(), kMax);
    // The smallest int has no positive counterpart in int, so deducting it cannot be done by
    // negating it first; the balance must stay at the upper limit.
    DatabaseManager::DeductCash(kMin);
    EXPECT_EQ(DatabaseManager::GetCash(), kMax);
    // The maximum plus the minimum is -1, and -1 minus the maximum is exactly the minimum, so this
    // pair reaches the lower limit without passing it.
    DatabaseManager::SetCash(kMin);
    DatabaseManager::DeductCash(kMax);
    EXPECT_EQ(DatabaseManager::GetCash(), kMin);
}

TEST(DatabaseManagerTest, LevelNumberIsPerMode) {
    Harness h;
    DatabaseManager::SetLevelNo(3, "FirstMode");
    DatabaseManager::SetLevelNo(7, "SecondMode");
    // The key is the mode name followed by a fixed suffix, which keeps the modes apart.
    EXPECT_EQ(h.settings().getInt("FirstModeC_LevelChoice"), 3);
    Selection::choiceModeName = "FirstMode";
    EXPECT_EQ(DatabaseManager::GetLevelNo(), 3);
    Selection::choiceModeName = "SecondMode";
    EXPECT_EQ(DatabaseManager::GetLevelNo(), 7);
    Selection::choiceModeName = "ThirdMode";
    EXPECT_EQ(DatabaseManager::GetLevelNo(), 0);
}

TEST(DatabaseManagerTest, SoundIsAFloatKey) {
    Harness h;
    DatabaseManager::SetSoundVal(0.25f);
    EXPECT_EQ(h.settings().getFloat("sound"), 0.25f);
    EXPECT_EQ(DatabaseManager::GetSoundVal(), 0.25f);
}

TEST(DatabaseManagerTest, LookAlikeKeysAreIndependent) {
    Harness h;
    plat::Settings::setInt("freeVehicle", 1);
    // Keys are case-sensitive: the value was stored under a lower-case f.
    EXPECT_EQ(plat::Settings::getInt("FreeVehicle"), 0);
    plat::Settings::setInt("T_Levels", 5);
    // A longer key sharing the prefix is still unset, so the caller's default of 1 comes back, not
    // 5.
    EXPECT_EQ(plat::Settings::getInt("T_LevelsFirstMode", 1), 1);
}

TEST(PrefsMangerTest, SetVehicleStatusWritesTheKeyOfItsTable) {
    struct Case {
        int index;
        const char* key;
    };
    // Index and key number run in step only up to index 5; after that the order is irregular (6
    // gives 8, 11 gives 7), so the key cannot be computed from the index.
    const Case table[] = {{0, "Vehicle1Pro"},  {1, "Vehicle2Pro"},  {2, "Vehicle3Pro"},   {3, "Vehicle4Pro"},
                          {4, "Vehicle5Pro"},  {5, "Vehicle6Pro"},  {6, "Vehicle8Pro"},   {7, "Vehicle9Pro"},
                          {8, "Vehicle12Pro"}, {9, "Vehicle14Pro"}, {10, "Vehicle11Pro"}, {11, "Vehicle7Pro"},
                          {12, "Vehicle13Pro"}};
    for (auto c : table) {
        // A new harness per row starts with empty settings, so the key list holds just what this
        // call wrote.
        Harness h;
        PrefsManger::SetVehicleStatus(c.index, 1);
        EXPECT_EQ(h.settings().keys(), std::vector<std::string>{c.key}) << c.index;
    }
}

TEST(PrefsMangerTest, SetVehicleStatusOutsideTheTableWritesNothing) {
    // Valid indexes are 0 to 12, so -1 and 13 are the nearest ones outside.
    for (int index : {-1, 13, 100}) {
        Harness h;
        PrefsManger::SetVehicleStatus(index, 1);
        EXPECT_TRUE(h.settings().keys().empty()) << index;
    }
}

TEST(PrefsMangerTest, GettersReadWhatTheirSettersWrote) {
    Harness h;
    PrefsManger::SetHukCraneProStatus(1);
    PrefsManger::SetForkLifterProStatus(1);
    EXPECT_EQ(PrefsManger::GetHukCraneStatus(), 1);
    EXPECT_EQ(h.settings().getInt("Vehicle11Pro"), 1);
    EXPECT_EQ(PrefsManger::GetForkLifterStatus(), 1);
    EXPECT_EQ(h.settings().getInt("Vehicle7Pro"), 1);
    // A vehicle that was not written still reads 0, so the setters above did not spill over.
    EXPECT_EQ(PrefsManger::GetCutterStatus(), 0);
}
