/*
 * Registers the two scene references of ModeSelection with reflection and contains no other logic.
 */
#include "frontend/ModeSelection.h"

#include "platform/reflect/Reflection.h"

namespace game {

void ModeSelection::describe(plat::Schema<ModeSelection>& s) {
    s.field("Cam", &ModeSelection::Cam);
    s.field("Points", &ModeSelection::Points);
}
GB_COMPONENT(ModeSelection);

}  // namespace game
