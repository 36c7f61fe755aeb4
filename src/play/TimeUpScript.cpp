/*
 * Switches the video control on at each enabling, even if it was hidden in the meantime.
 */
#include "play/TimeUpScript.h"

namespace game {

void TimeUpScript::onEnable() { VideoBtn->setActive(true); }

void TimeUpScript::describe(plat::Schema<TimeUpScript>& s) {
    s.field("VideoBtn", &TimeUpScript::VideoBtn);
    s.field("CashBtn", &TimeUpScript::CashBtn);
}

GB_COMPONENT(TimeUpScript);

}  // namespace game
