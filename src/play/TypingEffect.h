#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/time/Routine.h"
#include "platform/ui/Text.h"

namespace plat {
template <class T>
class Schema;
}

namespace game {

// Texts revealed one character every 0.05 s of simulation time, the first at
// once. Characters are whole UTF-8 code points. The schedule is kept from the
// start, so a slow frame shows every character that is due rather than
// slipping: character k (from 0) is in by 0.05 * k s after the start.
class TypingEffect {
public:
    TypingEffect() = delete;
    static constexpr double kSecondsPerCharacter = 0.05;

    // Appends `text` to `label`; `done` runs once the last character is in
    // (at once for an empty text). Start it with Behaviour::startRoutine.
    static plat::Routine<> type(plat::Ref<plat::Text> label, std::string text, std::function<void()> done = {});
    static std::vector<std::string> characters(std::string_view text);
};

}  // namespace game
