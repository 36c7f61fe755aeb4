/*
 * Asks the registered reader afresh on every call and caches nothing, so the count follows the
 * reader.
 */
#include "store/Selection.h"

#include "platform/core/Fault.h"

namespace game {

int Selection::totalLevelCount() {
    if (!levelCountReader_) throw plat::MissingReference("Selection: no selection screen registered a level count");
    return levelCountReader_();
}

}  // namespace game
