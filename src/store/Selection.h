#pragma once
#include <string>

#include "platform/core/ProcessStatic.h"

namespace game {

// The hand-over from the menus to the level: what the player chose on the
// selection screens. The screens write it and the level reads it after they
// have gone. Each screen still shows its values under the name it always had
// (ChoicemodeSelection.choiceModeName, VehicleSelectionScript.isProVehicle,
// ProController.PreviousNum, CharacterSelection.IsSuperHero), pointing here.
// Static only; resetProcessStatics() puts every value back.
class Selection {
public:
    Selection() = delete;

    static inline plat::ProcessStatic<std::string> choiceModeName{"FirstMode"};  // also the stored keys' prefix
    static inline plat::ProcessStatic<bool> ischoicemode{false};  // the level list is open, not the mode panel
    static inline plat::ProcessStatic<int> modenum{0};            // mode index, 0..2
    static inline plat::ProcessStatic<int> PreviousNum{0};        // vehicle index of the level's slot
    static inline plat::ProcessStatic<bool> isProVehicle{false};  // the garage started the pro model
    static inline plat::ProcessStatic<bool> IsSuperHero{false};   // a hero, not a vehicle, was chosen

    // The level count of the chosen mode as the selection screen the level was
    // started from counted it. That screen sits above the level in the folder
    // order, so it registers the reader at start-up:
    //   static const bool registered = (Selection::setLevelCountReader([] { return ...; }), true);
    // Reading with no reader registered is a fault, as is whatever the reader throws.
    using LevelCountReader = int (*)();
    static void setLevelCountReader(LevelCountReader reader) noexcept { levelCountReader_ = reader; }
    static int totalLevelCount();

private:
    // Wiring, not state: set once at start-up, so it outlives resetProcessStatics().
    static inline LevelCountReader levelCountReader_ = nullptr;
};

}  // namespace game
