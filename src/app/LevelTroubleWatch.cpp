/*
 * Polls the shared count of level-load troubles on each update and shows the current message in a
 * banner when the count has changed.
 */
#include "app/LevelTroubleWatch.h"

#include "app/SaveNotice.h"
#include "platform/world/World.h"
#include "play/LevelLoadTrouble.h"

namespace app {

void LevelTroubleWatch::onUpdate() {
    // Several troubles between two updates give one banner, with the message held at that moment.
    if (*game::LevelLoadTrouble::count == seen_) return;
    seen_ = *game::LevelLoadTrouble::count;
    showSaveNotice(plat::World::current(), *game::LevelLoadTrouble::message);
}

void watchLevelTrouble(plat::World& world) {
    auto& o = world.createObject("LevelTroubleWatch");
    o.add<LevelTroubleWatch>();
    world.keepAcrossLoads(o);
}

}  // namespace app
