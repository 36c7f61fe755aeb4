#pragma once
#include <optional>

namespace game {

// What finishing a level pays and opens, in the stored progress. The level
// controller shows the numbers; this class only reads and writes the store.
//
//   int used = LevelPay::secondsUsed(600, 474.4f);  // 125
//   LevelPay::pay(LevelPay::completionPay(used));   // "Cash" += 2125
class LevelPay {
public:
    LevelPay() = delete;

    static constexpr int kCompletionPay = 2000;  // cash, plus the seconds used

    // Whole seconds of the limit used (truncated towards zero).
    static int secondsUsed(float totalTime, float timeLeft) { return static_cast<int>(totalTime - timeLeft); }
    static int completionPay(int secondsUsed) { return secondsUsed + kCompletionPay; }
    // Adds `amount` to "Cash"; every call pays again.
    static void pay(int amount);

    // The furthest open level of the chosen mode ("T_Levels<mode>", 1 when
    // unset), or nothing when the level was not started from the level list.
    static std::optional<int> furthestOpen();
    // After a completion: when the level just played is `furthestOpen`, opens
    // the next one of the mode (none past its last) and, at level 10 of the
    // first or second mode, the next mode.
    static void unlockAfter(int furthestOpen);
    // Moves the mode's level number on by one. True when the mode has that
    // level (play it next), false past its last (back to the level list); the
    // level list flag follows. A classic level moves "C_Level" on instead, while
    // the next level is open.
    static bool advance();
    // A level of the classic list finished: when it was the furthest open
    // ("T_Levels", 1 when unset) and below the last, the next one opens.
    // Nothing happens for a level not started from the classic list.
    static void unlockClassicAfter();
    static constexpr int kClassicLevelCount = 30;
    // The skip-level video: opens the next of the first ten levels of the
    // plain list ("T_Levels") when the current one is the furthest open, and
    // in a mode opens what finishing the level would (unlockAfter).
    static void skipLevel();
};

}  // namespace game
