/*
 * Types a text into a label and shows a control once the typing routine calls back.
 */
#include "play/PlayText.h"

#include "platform/reflect/Reflection.h"
#include "platform/world/SceneObject.h"
#include "play/TypingEffect.h"

namespace game {

void PlayText::onStart() { PlayTextFun(_string); }

void PlayText::PlayTextFun(std::string newText) {
    // Stopping the earlier routine keeps two of them from writing into the same label when this is
    // called again.
    stopAllRoutines();
    objectiveText->text.clear();
    // The callback keeps its own copy of the reference and so does not need this.
    plat::Ref<plat::SceneObject> gotIt = gotItButton;
    startRoutine(TypingEffect::type(objectiveText, std::move(newText), [gotIt] { gotIt->setActive(true); }),
                 "PlayTextFun");
}

void PlayText::describe(plat::Schema<PlayText>& s) {
    s.field("objectiveText", &PlayText::objectiveText);
    s.field("_string", &PlayText::_string);
    s.field("gotItButton", &PlayText::gotItButton);
    s.op("PlayTextFun", &PlayText::PlayTextFun);
}
GB_COMPONENT(PlayText);

}  // namespace game
