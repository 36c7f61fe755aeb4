/*
 * Registers the slot's fields with reflection under string names, which stay the same if a C++
 * member is renamed; there is no behaviour here.
 */
#include "frontend/FreeModeSlot.h"

#include "platform/reflect/Reflection.h"

namespace game {

void FreeModeSlot::describe(plat::Schema<FreeModeSlot>& s) {
    s.field("Label", &FreeModeSlot::Label);
    s.field("vehicleIndex", &FreeModeSlot::vehicleIndex);
    s.field("isHero", &FreeModeSlot::isHero);
    s.field("frameItself", &FreeModeSlot::frameItself);
    s.field("Controls", &FreeModeSlot::Controls);
    s.field("Camera", &FreeModeSlot::Camera);
}
GB_COMPONENT(FreeModeSlot);

}  // namespace game
