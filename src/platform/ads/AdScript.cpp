/*
 * Keeps a first-in, first-out queue of ad outcomes and translates outcomes to and from script
 * words. The script hook parses a word and appends the outcome; takeScriptedOutcome removes the
 * front one, while peekScriptedOutcome leaves it. Static initialisers install the hook and
 * register the ShowResult names.
 */
#include "platform/ads/AdScript.h"

#include <deque>

#include "platform/core/ProcessStatic.h"

namespace plat::ads {
namespace {
ProcessStatic<std::deque<Outcome>>& queue() {
    // Local to the function, so the queue is built on first use, even by a call made during static
    // initialisation.
    static ProcessStatic<std::deque<Outcome>> q;
    return q;
}
}  // namespace

void scriptNextOutcome(Outcome o) { queue()->push_back(o); }

std::optional<Outcome> takeScriptedOutcome() {
    auto& q = queue().get();
    if (q.empty()) return std::nullopt;
    // Copied out before pop_front destroys the element.
    Outcome o = q.front();
    q.pop_front();
    return o;
}

std::optional<Outcome> peekScriptedOutcome() {
    auto& q = queue().get();
    if (q.empty()) return std::nullopt;
    return q.front();
}

int scriptedOutcomes() { return static_cast<int>(queue()->size()); }
void clearScriptedOutcomes() { queue()->clear(); }

// Words must match exactly, in lower case: "Earned" gives nullopt.
std::optional<Outcome> parseOutcome(std::string_view w) {
    if (w == "earned") return Outcome::Earned;
    if (w == "skipped") return Outcome::Skipped;
    if (w == "failed") return Outcome::Failed;
    if (w == "unavailable") return Outcome::Unavailable;
    return std::nullopt;
}

std::string_view outcomeName(Outcome o) {
    switch (o) {
        case Outcome::Earned: return "earned";
        case Outcome::Skipped: return "skipped";
        case Outcome::Failed: return "failed";
        case Outcome::Unavailable: return "unavailable";
    }
    return "?";
}

}  // namespace plat::ads

namespace plat {
// Defined outside the class, because AdSize is still incomplete within its own definition.
const AdSize AdSize::Banner{320, 50};
const AdSize AdSize::SmartBanner{0, 50};
const AdSize AdSize::MediumRectangle{300, 250};
const AdSize AdSize::IABBanner{468, 60};
const AdSize AdSize::Leaderboard{728, 90};
}  // namespace plat

#include "platform/reflect/Reflection.h"

namespace plat {
namespace {
// The constant exists to run registerEnum during static initialisation.
const bool showResultNames = registerEnum<ShowResult>(
    {{"Failed", ShowResult::Failed}, {"Skipped", ShowResult::Skipped}, {"Finished", ShowResult::Finished}});
}
}  // namespace plat

#include "platform/script/ScriptDriver.h"

namespace plat::ads {
namespace {
// The play-script runner's "ads next OUTCOME".
const bool runnerHooked = [] {
    // An empty return means the word was accepted; an unknown word returns an error text and
    // leaves the queue unchanged.
    ScriptDriver::hooks().adsNext = [](std::string_view word) -> std::string {
        auto o = parseOutcome(word);
        if (!o) return "expected earned, skipped, failed or unavailable, got " + std::string(word);
        scriptNextOutcome(*o);
        return {};
    };
    return true;
}();
}  // namespace
}  // namespace plat::ads
