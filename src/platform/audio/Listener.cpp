/*
 * Holds one process-wide master volume, which starts at 1 and returns there on
 * resetProcessStatics().
 */
#include "platform/audio/Listener.h"

#include <algorithm>

#include "platform/core/ProcessStatic.h"

namespace plat::Listener {
namespace {
ProcessStatic<float> master_{1.f};
}
float volume() { return master_; }
void setVolume(float v) { master_ = std::clamp(v, 0.f, 1.f); }
}  // namespace plat::Listener
