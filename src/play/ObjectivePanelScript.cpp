/*
 * Types a level's objective into the dialog and tells listeners when the player confirms it.
 * onStart, showStage and showObjectForNextLevel each set story and then call startTyping, which
 * locks the confirm control until the typing routine calls back. OkClicked closes the dialog and
 * raises the static event that LevelScript, for one, listens to. onStart also stores the level
 * number that showStage uses later, so it has to run first.
 */
#include "play/ObjectivePanelScript.h"

#include "platform/reflect/Reflection.h"
#include "platform/services/Settings.h"
#include "platform/world/SceneObject.h"
#include "play/LevelsHandlerScript.h"
#include "play/TypingEffect.h"
#include "store/DatabaseManager.h"
#include "store/Selection.h"

namespace game {

void ObjectivePanelScript::onCreate() { instance = plat::Keep<ObjectivePanelScript>(*this); }

void ObjectivePanelScript::onStart() {
    int n = DatabaseManager::GetLevelNo();
    curentLevel = n;
    if (*Selection::choiceModeName == LevelsHandlerScript::kClassicMode) {
        // A classic level types its description from the classic list's table.
        curentLevel = plat::Settings::getInt("C_Level");
        // The classic texts have a single table, hence the fixed 0; the level number is passed as
        // stored, without subtracting 1.
        story = classicObjectives.text(0, curentLevel);
    } else {
        story = _objectives.text(*Selection::modenum, n);
    }
    startTyping();
}

void ObjectivePanelScript::startTyping() {
    // A new text replaces the one being typed.
    stopAllRoutines();
    // Clearing and locking come before the routine starts, so the old text cannot be confirmed in
    // place of the new one.
    ObjectiveText->text.clear();
    OkBtn->interactable = false;
    // The callback captures its own copy of the reference instead of this, so it does not reach
    // through the panel when typing ends.
    plat::Ref<plat::Button> ok = OkBtn;
    startRoutine(TypingEffect::type(ObjectiveText, story, [ok] { ok->interactable = true; }), "typing");
}

void ObjectivePanelScript::OkClicked() {
    objectiveDial->setActive(false);
    // The dialog is hidden before the event is raised. A listener that calls ShowObjectiveText
    // therefore leaves it open, which the opposite order would undo.
    if (!OnObjectiveActive->empty()) (*OnObjectiveActive)();
}

// Replaces only the text; unlike showStage it does not open the dialog, so that is up to the
// caller.
void ObjectivePanelScript::showObjectForNextLevel(std::string str) {
    story = std::move(str);
    startTyping();
}

void ObjectivePanelScript::showStage(int no) {
    (void)no;  // callers pass the stage (0: the second one); the table keeps one per level
    objectiveDial->setActive(true);
    story = *Selection::choiceModeName == LevelsHandlerScript::kClassicMode
                ? classicObjectives.stageText(0, curentLevel)
                : _objectives.stageText(*Selection::modenum, curentLevel);
    startTyping();
}

void ObjectivePanelScript::ShowObjectiveText(int no) { showStage(no); }
void ObjectivePanelScript::ShowObjectiveTextSecond(int no) { showStage(no); }

void ObjectivePanelScript::describe(plat::Schema<ObjectivePanelScript>& s) {
    s.staticField("instance", &instance);
    s.field("objectiveDial", &ObjectivePanelScript::objectiveDial);
    s.field("ObjectiveText", &ObjectivePanelScript::ObjectiveText);
    s.field("OkBtn", &ObjectivePanelScript::OkBtn);
    s.field("_objectives", &ObjectivePanelScript::_objectives);
    s.field("classicObjectives", &ObjectivePanelScript::classicObjectives);
    s.field("curentLevel", &ObjectivePanelScript::curentLevel);
    s.field("story", &ObjectivePanelScript::story);
    s.op("OkClicked", &ObjectivePanelScript::OkClicked);
    s.op("showObjectForNextLevel", &ObjectivePanelScript::showObjectForNextLevel);
    s.op("ShowObjectiveText", &ObjectivePanelScript::ShowObjectiveText);
    s.op("ShowObjectiveTextSecond", &ObjectivePanelScript::ShowObjectiveTextSecond);
}
GB_COMPONENT(ObjectivePanelScript);

}  // namespace game
