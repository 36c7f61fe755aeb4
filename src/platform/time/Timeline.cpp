/*
 * Keeps one process-wide, non-owning pointer that the time functions consult on each call.
 */
#include "platform/time/Timeline.h"

namespace plat {
namespace {
Timeline* gTimeline = nullptr;
}  // namespace

Timeline* Timeline::current() noexcept { return gTimeline; }
void Timeline::makeCurrent(Timeline* t) noexcept { gTimeline = t; }

}  // namespace plat
