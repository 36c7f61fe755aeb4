#pragma once
#include <string>

#include "frontend/LevelType.h"
#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// Maps a mode's level to the vehicle it is played with. The first one made
// is kept for the whole run; a later copy (the scene loaded again) lives and
// dies with its scene and never replaces Instance.
class ProController : public plat::Behaviour {
public:
    using LevelType = game::LevelType;
    using VehicleType = game::VehicleType;

    static void describe(plat::Schema<ProController>& s);

    static inline plat::ProcessStatic<plat::Keep<ProController>> Instance;
    // The vehicle index of the confirmed level is Selection::PreviousNum, shown here as PreviousNum.

    // One entry per level of the mode, index = level - 1.
    plat::List<LevelType> levelTypeFirstMode, levelTypeSecondMode, levelTypeThirdMode;

    // The vehicle index of a level; the tower crane and unknown mode names keep the previous index.
    int GetVehicleType(int levelNum, const std::string& modeType);
    void CrossClicked();
    void LoadNextScene();

    std::string typeName() const override { return "ProController"; }

protected:
    void onCreate() override;
};

}  // namespace game
