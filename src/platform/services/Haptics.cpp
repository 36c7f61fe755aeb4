/*
 * Forwards impacts to the current services' haptics, putting a shared recorder into an empty slot
 * so later calls reach the same object.
 */
#include "platform/services/Haptics.h"

#include <memory>

#include "platform/services/RecordingHaptics.h"
#include "platform/services/Services.h"

namespace plat {

void Haptics::mediumImpact() {
    if (auto* s = Services::current()) of(*s).impact(Impact::Medium);
}

Haptics& Haptics::of(Services& s) {
    if (!s.haptics) s.haptics = std::make_shared<RecordingHaptics>();
    return *s.haptics;
}

}  // namespace plat
