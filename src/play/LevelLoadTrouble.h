#pragma once
#include <string>

#include "platform/core/ProcessStatic.h"

namespace game {

// The last level that could not be built as its scene started. The level
// handler writes it and sends the player back to the level grid; the window
// shows the message as a banner (the count tells it a new one arrived).
struct LevelLoadTrouble {
    static inline plat::ProcessStatic<std::string> message{};
    static inline plat::ProcessStatic<int> count{0};

    static void report(const std::string& what) {
        *message = what;
        ++*count;
    }
};

}  // namespace game
