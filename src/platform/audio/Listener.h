#pragma once

namespace plat::Listener {

// Master volume, clamped to [0, 1].
float volume();
void setVolume(float v);

}  // namespace plat::Listener
