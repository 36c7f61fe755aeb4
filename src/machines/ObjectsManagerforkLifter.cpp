/*
 * Splits counting from bringing in the next crate: ShowText counts and reports, ActiveNextObject
 * activates.
 */
#include "machines/ObjectsManagerforkLifter.h"

#include "play/GamePlayScript.h"

namespace game {

void ObjectsManagerforkLifter::ShowText() {
    if (countOne()) {
        GamePlayScript::instance->ShowGameComplete();
        return;
    }
    showMessage("Load another Object");
}

// The index is the number counted so far: after one delivery it is Objects[1]. It must stay below
// the list's size.
void ObjectsManagerforkLifter::ActiveNextObject() { Objects[ObjectCount]->setActive(true); }

void ObjectsManagerforkLifter::describe(plat::Schema<ObjectsManagerforkLifter>& s) {
    s.inherit<ObjectsManagerBase>();
    s.staticField("instance", &instance);
    s.op("ShowText", &ObjectsManagerforkLifter::ShowText);
    s.op("ActiveNextObject", &ObjectsManagerforkLifter::ActiveNextObject);
}

GB_COMPONENT(ObjectsManagerforkLifter);

}  // namespace game
