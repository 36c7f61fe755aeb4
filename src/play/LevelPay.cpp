/*
 * Keeps level progress as integers in Settings: the furthest open level of each mode under its own
 * key, that of the classic list under plain "T_Levels". The unlock steps compare the level just
 * played with the furthest open one, so they must run before advance moves the current number on.
 */
#include "play/LevelPay.h"

#include <string>

#include "platform/services/Settings.h"
#include "play/LevelsHandlerScript.h"
#include "store/DatabaseManager.h"
#include "store/Selection.h"

namespace game {
using namespace plat;

namespace {
constexpr int kModeUnlockLevel = 10;  // finishing it opens the next mode
constexpr int kSkippableLevels = 10;

std::string openKey(const std::string& mode) { return "T_Levels" + mode; }
}  // namespace

void LevelPay::pay(int amount) { DatabaseManager::SetCash(amount); }

std::optional<int> LevelPay::furthestOpen() {
    if (!*Selection::ischoicemode) return std::nullopt;
    return Settings::getInt(openKey(*Selection::choiceModeName), 1);
}

void LevelPay::unlockAfter(int open) {
    const std::string& mode = *Selection::choiceModeName;
    int n = DatabaseManager::GetLevelNo();
    if (n != open) return;  // an earlier level: nothing opens
    if (mode == "FirstMode" && open == kModeUnlockLevel) Settings::setInt("SecondModeUnlcoked", 1);
    if (mode == "SecondMode" && open == kModeUnlockLevel) Settings::setInt("ThirdModeUnlcoked", 1);
    // In a mode of 10 levels, finishing 9 stores 10, while finishing 10 stores nothing more here.
    if (n != Selection::totalLevelCount()) Settings::setInt(openKey(mode), open + 1);
}

namespace {
bool isClassic() { return *Selection::choiceModeName == LevelsHandlerScript::kClassicMode; }
}  // namespace

void LevelPay::unlockClassicAfter() {
    if (!isClassic()) return;
    int open = Settings::getInt("T_Levels", 1);
    int n = Settings::getInt("C_Level");
    if (n == open && n < kClassicLevelCount) Settings::setInt("T_Levels", open + 1);
}

bool LevelPay::advance() {
    if (isClassic()) {
        int next = Settings::getInt("C_Level") + 1;
        // With "C_Level" 4 and "T_Levels" 5, level 5 is stored and played next; with "T_Levels" 4,
        // nothing changes and the result is false.
        bool open = next <= kClassicLevelCount && next <= Settings::getInt("T_Levels", 1);
        if (open) {
            Settings::setInt("C_Level", next);
            DatabaseManager::SetLevelNo(next, LevelsHandlerScript::kClassicMode);
        }
        return open;
    }
    int n = DatabaseManager::GetLevelNo();
    DatabaseManager::SetLevelNo(n + 1, *Selection::choiceModeName);
    bool inMode = Selection::totalLevelCount() >= n + 1;
    // Past the last level the raised number stays stored, but the cleared flag makes furthestOpen
    // return nothing.
    Selection::ischoicemode = inMode;
    return inMode;
}

void LevelPay::skipLevel() {
    int open = Settings::getInt("T_Levels", 1);
    int n = DatabaseManager::GetLevelNo();
    // The limit includes level 10, so skipping it can store 11.
    if (open == n && n <= kSkippableLevels) Settings::setInt("T_Levels", open + 1);
    // In a mode the skipped level counts as finished there too, or the next
    // level would load and still show locked on the mode's grid.
    if (auto modeOpen = furthestOpen()) unlockAfter(*modeOpen);
}

}  // namespace game
