/*
 * Picks a level's template by mode name and level number, clones it into the scene and keeps the
 * clone in the static _Level. All of this happens in onCreate; a mode name that matches no list
 * leaves the scene without a clone. A failed load is reported, sends the player back to level
 * selection and still reaches the caller as a fault.
 */
#include "play/LevelsHandlerScript.h"

#include "platform/core/Fault.h"
#include "platform/reflect/Reflection.h"
#include "platform/services/Settings.h"
#include "platform/world/Scene.h"
#include "platform/world/SceneObject.h"
#include "play/LevelLoadTrouble.h"
#include "store/DatabaseManager.h"
#include "store/Selection.h"

namespace game {

void LevelsHandlerScript::onCreate() {
    if (!activeLevels) return;
    const std::string& mode = *Selection::choiceModeName;
    const bool isClassic = mode == kClassicMode;
    currentLevel = isClassic ? plat::Settings::getInt("C_Level") : DatabaseManager::GetLevelNo();
    // Points at the member list itself, so no templates are copied; null marks a mode without a
    // list.
    plat::List<plat::Template>* list = mode == "FirstMode"    ? &rigTransport
                                       : mode == "SecondMode" ? &loadingTops
                                       : mode == "ThirdMode"  ? &craneOp
                                       : isClassic            ? &classic
                                                              : nullptr;
    if (!list) return;
    // Level numbers start at 1 and list indexes at 0, so level 1 reads entry 0 and level 5 reads
    // entry 4.
    const plat::Template& level = (*list)[currentLevel - 1];
    try {
        plat::SceneObject& clone = plat::instantiate(level);
        _Level = plat::Keep<plat::SceneObject>(clone);
        clone.setActive(true);
    } catch (const plat::Fault& f) {
        // A level without its content cannot be played: say so and go back to
        // the grid instead of leaving the player in an empty yard.
        LevelLoadTrouble::report(std::string("This level could not be loaded: ") + f.what());
        plat::Scenes::load("LevelSelection");
        // Rethrown so that the caller also learns that onCreate did not finish.
        throw;
    }
}

void LevelsHandlerScript::describe(plat::Schema<LevelsHandlerScript>& s) {
    s.field("activeLevels", &LevelsHandlerScript::activeLevels);
    s.field("rigTransport", &LevelsHandlerScript::rigTransport);
    s.field("loadingTops", &LevelsHandlerScript::loadingTops);
    s.field("craneOp", &LevelsHandlerScript::craneOp);
    s.field("classic", &LevelsHandlerScript::classic);
    s.field("currentLevel", &LevelsHandlerScript::currentLevel);
    s.staticField("_Level", &_Level);
}
GB_COMPONENT(LevelsHandlerScript);

}  // namespace game
