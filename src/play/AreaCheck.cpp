/*
 * Picks one of two level areas at start from a stored setting, and sets both explicitly so their
 * visibility in the scene does not matter.
 */
#include "play/AreaCheck.h"

#include "platform/reflect/Reflection.h"
#include "platform/services/Settings.h"

namespace game {
using namespace plat;

void AreaCheck::onStart() {
    int c = Settings::getInt("C_Level");
    bool old = c == 1 || c == 2;
    OldArea->setActive(old);
    NewArea->setActive(!old);
}

void AreaCheck::describe(Schema<AreaCheck>& s) {
    s.field("OldArea", &AreaCheck::OldArea);
    s.field("NewArea", &AreaCheck::NewArea);
}
GB_COMPONENT(AreaCheck);

}  // namespace game
