/*
 * Registers the tree list for scenes.
 */
#include "machines/TreeManager.h"

namespace game {

void TreeManager::describe(plat::Schema<TreeManager>& s) {
    s.staticField("instance", &instance);
    s.field("count", &TreeManager::count);
    s.field("totlaCount", &TreeManager::totlaCount);
    s.field("Trees", &TreeManager::Trees);
    // ActiveNext indexes Trees with count as it stands, so count must be below the list's size.
    s.op("ActiveNext", &TreeManager::ActiveNext);
}
GB_COMPONENT(TreeManager);

}  // namespace game
