/*
 * Copies two reflected flags to the global cursor state on each update, so changing a flag is
 * enough and takes effect at the next update.
 */
#include "camera/CursorAdministration.h"

#include "platform/input/Cursor.h"
#include "platform/reflect/Reflection.h"

namespace game {
using namespace plat;

void CursorAdministration::onUpdate() {
    Cursor::setVisible(Visibility);
    Cursor::setLocked(Locked);
}

void CursorAdministration::describe(Schema<CursorAdministration>& s) {
    s.field("Visibility", &CursorAdministration::Visibility);
    s.field("Locked", &CursorAdministration::Locked);
}

GB_COMPONENT(CursorAdministration);

}  // namespace game
