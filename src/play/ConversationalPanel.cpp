/*
 * Switches all dialogue panels off before the chosen one goes on; num may run from -1 to two less
 * than the number of panels.
 */
#include "play/ConversationalPanel.h"

#include "platform/reflect/Reflection.h"
#include "platform/world/SceneObject.h"

namespace game {

void ConversationalPanel::ActivePanel(int num) {
    for (auto& d : Dials) d->setActive(false);
    Dials[num + 1]->setActive(true);
}

void ConversationalPanel::describe(plat::Schema<ConversationalPanel>& s) {
    s.field("Dials", &ConversationalPanel::Dials);
    s.op("ActivePanel", &ConversationalPanel::ActivePanel);
}
GB_COMPONENT(ConversationalPanel);

}  // namespace game
