/*
 * Polls the settings store's trouble count on each update and shows the latest trouble in a banner
 * when the count has moved.
 */
#include "app/SaveTroubleWatch.h"

#include "app/SaveNotice.h"
#include "platform/world/World.h"

namespace app {

// seen_ reads store_, not the moved-from parameter, so store_ must stay declared before seen_.
// Starting at the current count keeps earlier troubles from being shown again.
SaveTroubleWatch::SaveTroubleWatch(std::shared_ptr<const plat::SqliteSettingsStore> store)
    : store_(std::move(store)), seen_(store_ ? store_->troubles() : 0) {}

void SaveTroubleWatch::onUpdate() {
    if (!store_ || store_->troubles() == seen_) return;
    seen_ = store_->troubles();
    showSaveNotice(plat::World::current(), "Your progress could not be saved: " + store_->trouble() +
                                               ". The game keeps trying; nothing already saved is lost.");
}

void watchSaveTrouble(plat::World& world, std::shared_ptr<const plat::SqliteSettingsStore> store) {
    auto& o = world.createObject("SaveTroubleWatch");
    o.add<SaveTroubleWatch>(std::move(store));
    world.keepAcrossLoads(o);
}

}  // namespace app
