#pragma once
#include <string>

#include "platform/core/ProcessStatic.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// Accessors over the saved progress: cash, the level number of the current
// mode, the master volume. Static only.
class DatabaseManager {
public:
    static void describe(plat::Schema<DatabaseManager>& s);
    DatabaseManager() = delete;

    static inline plat::ProcessStatic<std::string> cashPref{"Cash"};
    static inline plat::ProcessStatic<std::string> _levelPref{"C_LevelChoice"};
    static inline plat::ProcessStatic<std::string> soundPref{"sound"};

    static int GetCash();
    // Adds: callers pass the amount earned (a negative amount subtracts).
    static void SetCash(int newCash);
    // No lower bound: callers check the price first.
    static void DeductCash(int newCash);
    // The level to play in the current mode (Selection::choiceModeName).
    static int GetLevelNo();
    static void SetLevelNo(int _levelNo, const std::string& mode);
    static float GetSoundVal();
    static void SetSoundVal(float soundVal);
};

}  // namespace game
