#pragma once
#include <string>

namespace plat {
class World;
}

namespace app {

// A banner across the top of the screen for the first seconds of the run,
// telling the player their save could not be read and was kept aside.
void showSaveNotice(plat::World& world, const std::string& text, float seconds = 10.f);

}  // namespace app
