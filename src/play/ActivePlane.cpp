/*
 * Copies the database's current level number into a reflected field once, when the component
 * starts.
 */
#include "play/ActivePlane.h"

#include "platform/reflect/Reflection.h"
#include "store/DatabaseManager.h"

namespace game {

void ActivePlane::onStart() { levelNo = DatabaseManager::GetLevelNo(); }

void ActivePlane::describe(plat::Schema<ActivePlane>& s) { s.field("levelNo", &ActivePlane::levelNo); }
GB_COMPONENT(ActivePlane);

}  // namespace game
