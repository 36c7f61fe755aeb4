#pragma once
#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/data/Template.h"
#include "platform/world/Behaviour.h"

namespace game {

// Loads the level's content when the level scene is created: clones the
// template of the current level from the current mode's list.
class LevelsHandlerScript : public plat::Behaviour {
public:
    bool activeLevels = true;
    plat::List<plat::Template> rigTransport;  // "FirstMode", index = level - 1
    plat::List<plat::Template> loadingTops;   // "SecondMode"
    plat::List<plat::Template> craneOp;       // "ThirdMode"
    int currentLevel = 0;
    // The clone of the loaded template, until the next level load replaces it.
    static inline plat::ProcessStatic<plat::Keep<plat::SceneObject>> _Level;

    static void describe(plat::Schema<LevelsHandlerScript>& s);
    std::string typeName() const override { return "LevelsHandlerScript"; }

protected:
    void onCreate() override;
};

}  // namespace game
