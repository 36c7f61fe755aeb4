#pragma once
#include <optional>

#include "platform/ads/AdTypes.h"

namespace plat::ads {

// Outcomes chosen ahead by tests and play scripts ("ads next earned"). They
// apply, in order, to the next ads that are asked for, video or interstitial;
// an empty queue leaves each network to its configured default.
void scriptNextOutcome(Outcome o);
// The front outcome, removed.
std::optional<Outcome> takeScriptedOutcome();
std::optional<Outcome> peekScriptedOutcome();
int scriptedOutcomes();
void clearScriptedOutcomes();

}  // namespace plat::ads
