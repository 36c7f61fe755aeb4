/*
 * Advances the level by one object per call: count, update the counter where wanted, then either
 * complete the level or activate the next object with a message.
 */
#include "machines/ObjectsManager.h"

#include "platform/core/Log.h"
#include "play/GamePlayScript.h"

namespace game {

void ObjectsManager::placed(bool showCounter) {
    bool last = countOne();
    if (showCounter) showCount();
    if (last) {
        plat::log("Completed...");
        GamePlayScript::instance->ShowGameComplete();
        return;
    }
    // The count already includes this placement, so it is the index of the next object: with a
    // total of 3, the first placement activates Objects[1]. The last one has returned above,
    // before the index could reach the total.
    Objects[ObjectCount]->setActive(true);
    showMessage("Load another Object");
}

void ObjectsManager::ShowText() { placed(false); }
void ObjectsManager::ShowTextRoof() { placed(true); }

void ObjectsManager::ShowTextTree() {
    bool last = countOne();
    showCount();
    if (last) {
        GamePlayScript& gp = **GamePlayScript::instance;
        gp.ShowGameComplete();
        gp.TreeCutFun(false);
        gp.Sprint(false);
        return;
    }
    Objects[ObjectCount]->setActive(true);
    showMessage("Cut Another Tree");
}

void ObjectsManager::describe(plat::Schema<ObjectsManager>& s) {
    s.inherit<ObjectsManagerBase>();
    s.staticField("instance", &instance);
    s.op("ShowText", &ObjectsManager::ShowText);
    s.op("ShowTextRoof", &ObjectsManager::ShowTextRoof);
    s.op("ShowTextTree", &ObjectsManager::ShowTextTree);
}

GB_COMPONENT(ObjectsManager);

}  // namespace game
