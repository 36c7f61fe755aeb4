#pragma once

#include "platform/world/Behaviour.h"

namespace plat {
class World;
}

namespace app {

// Shows a banner each time a level could not be built as its scene started
// (the level handler has already sent the player back to the level grid).
// Lives on an object kept across loads.
class LevelTroubleWatch final : public plat::Behaviour {
protected:
    void onUpdate() override;

private:
    int seen_ = 0;
};

// Puts the watch into `world`.
void watchLevelTrouble(plat::World& world);

}  // namespace app
