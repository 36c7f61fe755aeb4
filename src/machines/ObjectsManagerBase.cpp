/*
 * Holds the counting and text output that the object managers share. The first frame publishes the
 * instance and passes the total to the level controller; the subclasses then call the count and
 * message helpers.
 */
#include "machines/ObjectsManagerBase.h"

#include "play/GamePlayScript.h"

namespace game {

void ObjectsManagerBase::onStart() {
    setInstance();
    ObjectCount = 0;
    GamePlayScript& gp = **GamePlayScript::instance;
    objText = gp.objText;
    gp.TotalCount = TotalObjectsCount;
    gp.TotalobjectsCounterText->text = "/ " + std::to_string(TotalObjectsCount);
    gp.CountObjectPanel->setActive(true);
}

bool ObjectsManagerBase::countOne() {
    ObjectCount += 1;
    // With a total of 3, counts 1 and 2 give false and count 3 gives true, as 3 > 2. Calls past
    // the total stay true.
    return ObjectCount > TotalObjectsCount - 1;
}

void ObjectsManagerBase::showCount() { GamePlayScript::instance->objectsCounter->text = std::to_string(ObjectCount); }

void ObjectsManagerBase::showMessage(std::string s) { startRoutine(messageRoutine(std::move(s)), "message"); }

// Takes the text by value, so the coroutine owns it and does not depend on the caller's string.
plat::Routine<> ObjectsManagerBase::messageRoutine(std::string s) {
    objText->text = std::move(s);
    co_await plat::seconds(2.f);
    objText->text.clear();
}

void ObjectsManagerBase::describe(plat::Schema<ObjectsManagerBase>& s) {
    s.field("Objects", &ObjectsManagerBase::Objects);
    s.field("objText", &ObjectsManagerBase::objText);
    s.field("ObjectCount", &ObjectsManagerBase::ObjectCount);
    s.field("TotalObjectsCount", &ObjectsManagerBase::TotalObjectsCount);
}

}  // namespace game
