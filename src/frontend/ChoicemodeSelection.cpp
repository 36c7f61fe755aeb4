#include "frontend/ChoicemodeSelection.h"

#include "platform/core/Reflection.h"

namespace game {

void ChoicemodeSelection::describe(plat::Schema<ChoicemodeSelection>& s) {
    s.field("totalLevelCount", &ChoicemodeSelection::totalLevelCount);
    s.staticField("choiceModeName", &choiceModeName);
    s.staticField("ischoicemode", &ischoicemode);
    s.staticField("modenum", &modenum);
    s.staticField("instance", &instance);
}
GB_COMPONENT(ChoicemodeSelection);

}  // namespace game
