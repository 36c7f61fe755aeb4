/*
 * Reads and writes cash, level number and sound volume straight through Settings, with no copy
 * held here. The level key is the mode name joined with _levelPref, so modes with different names
 * keep separate levels.
 */
#include "store/DatabaseManager.h"

#include <algorithm>
#include <limits>

#include "platform/reflect/Reflection.h"
#include "platform/services/Settings.h"
#include "store/Selection.h"

namespace game {
using namespace plat;

namespace {
// A wallet near the int limit (an edited save) stops at the limit instead of wrapping round.
int saturated(long long v) {
    // 2147483647 + 10 arrives as 2147483657 and is cut to 2147483647, so the cast cannot change
    // the value.
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

int DatabaseManager::GetCash() { return Settings::getInt(*cashPref); }
void DatabaseManager::SetCash(int newCash) {
    // Widened before the addition; an int sum could overflow before saturated sees it.
    Settings::setInt(*cashPref, saturated(static_cast<long long>(Settings::getInt(*cashPref)) + newCash));
}
void DatabaseManager::DeductCash(int newCash) {
    Settings::setInt(*cashPref, saturated(static_cast<long long>(Settings::getInt(*cashPref)) - newCash));
}

int DatabaseManager::GetLevelNo() { return Settings::getInt(*Selection::choiceModeName + *_levelPref); }
// The caller names the mode here, whereas GetLevelNo takes the chosen one, so a level saved for
// another mode shows up there once that mode is chosen.
void DatabaseManager::SetLevelNo(int _levelNo, const std::string& mode) {
    Settings::setInt(mode + *_levelPref, _levelNo);
}

float DatabaseManager::GetSoundVal() { return Settings::getFloat(*soundPref); }
void DatabaseManager::SetSoundVal(float soundVal) { Settings::setFloat(*soundPref, soundVal); }

}  // namespace game

// --- reflection ---
namespace game {
void DatabaseManager::describe(plat::Schema<DatabaseManager>& s) {
    s.staticField("cashPref", &cashPref);
    s.staticField("_levelPref", &_levelPref);
    s.staticField("soundPref", &soundPref);
    s.op("GetCash", &GetCash);
    s.op("SetCash", &SetCash);
    s.op("DeductCash", &DeductCash);
    s.op("GetLevelNo", &GetLevelNo);
    s.op("GetSoundVal", &GetSoundVal);
    s.op("SetSoundVal", &SetSoundVal);
}
GB_STATIC_CLASS(DatabaseManager);
}  // namespace game
