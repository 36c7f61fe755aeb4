#pragma once
#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/data/Template.h"
#include "platform/world/Behaviour.h"

namespace game {

// Loads the level's content when the level scene is created: clones the
// template of the current level from the current mode's list, or, for a level
// started from the classic list (mode kClassicMode), classic template "C_Level".
class LevelsHandlerScript : public plat::Behaviour {
public:
    bool activeLevels = true;
    plat::List<plat::Template> rigTransport;  // "FirstMode", index = level - 1
    plat::List<plat::Template> loadingTops;   // "SecondMode"
    plat::List<plat::Template> craneOp;       // "ThirdMode"
    plat::List<plat::Template> classic;       // kClassicMode, index = "C_Level" - 1
    // The mode name the classic list hands over; its level number is "C_Level".
    static constexpr const char* kClassicMode = "Classic";
    int currentLevel = 0;
    // The clone of the loaded template, until the next level load replaces it.
    static inline plat::ProcessStatic<plat::Keep<plat::SceneObject>> _Level;

    static void describe(plat::Schema<LevelsHandlerScript>& s);
    std::string typeName() const override { return "LevelsHandlerScript"; }

protected:
    void onCreate() override;
};

}  // namespace game
