/*
 * Keeps analytics calls as plain data, copying each text so an entry outlives the caller's buffer.
 */
#include "platform/services/RecordingAnalytics.h"

namespace plat {

void RecordingAnalytics::initialize() { initialized = true; }

void RecordingAnalytics::progression(Status s, std::string_view text) { events.push_back({s, std::string(text)}); }

}  // namespace plat
