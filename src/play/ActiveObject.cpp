/*
 * Sets an object's active state when onCreate runs, provided the chosen mode matches and the level
 * number read has reached a threshold.
 */
#include "play/ActiveObject.h"

#include "platform/reflect/Reflection.h"
#include "platform/world/SceneObject.h"
#include "store/DatabaseManager.h"
#include "store/Selection.h"

namespace game {

void ActiveObject::onCreate() {
    if (*Selection::choiceModeName != modeName) return;
    level = DatabaseManager::GetLevelNo();
    // With levelnum 5, level 4 leaves obj alone, while 5 and above apply isActive.
    if (level >= levelnum) obj->setActive(isActive);
}

void ActiveObject::describe(plat::Schema<ActiveObject>& s) {
    s.field("modeName", &ActiveObject::modeName);
    s.field("levelnum", &ActiveObject::levelnum);
    s.field("obj", &ActiveObject::obj);
    s.field("isActive", &ActiveObject::isActive);
    s.field("level", &ActiveObject::level);
}
GB_COMPONENT(ActiveObject);

}  // namespace game
