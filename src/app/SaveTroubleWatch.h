#pragma once
#include <memory>

#include "platform/services/SqliteSettingsStore.h"
#include "platform/world/Behaviour.h"

namespace app {

// Shows a banner (as the moved-aside notice does) each time the save runs into
// a new kind of trouble while the game runs, such as a full disk, so the player
// learns that progress is not being kept. Lives on an object kept across loads.
class SaveTroubleWatch final : public plat::Behaviour {
public:
    explicit SaveTroubleWatch(std::shared_ptr<const plat::SqliteSettingsStore> store);

protected:
    void onUpdate() override;

private:
    std::shared_ptr<const plat::SqliteSettingsStore> store_;
    int seen_ = 0;
};

// Puts the watch into `world` (trouble known at start is the start notice's to tell).
void watchSaveTrouble(plat::World& world, std::shared_ptr<const plat::SqliteSettingsStore> store);

}  // namespace app
