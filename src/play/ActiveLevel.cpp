/*
 * Shows one object and hides another from a routine that ActiveNext starts: it asks for the fade,
 * waits half a second, then switches both.
 */
#include "play/ActiveLevel.h"

#include "monetise/OwnerCall.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/SceneObject.h"

namespace game {

void ActiveLevel::ActiveNext() { startRoutine(swap(), "ActiveNext"); }

plat::Routine<> ActiveLevel::swap() {
    // The level controller's fade; without a controller the swap aborts.
    OwnerCall::require("GamePlayScript", "Fading");
    co_await plat::seconds(kSwapDelay);
    // The new part goes on before the old one goes off, so there is no moment with neither
    // requested.
    obj->setActive(true);
    hideobj->setActive(false);
}

void ActiveLevel::describe(plat::Schema<ActiveLevel>& s) {
    s.field("obj", &ActiveLevel::obj);
    s.field("hideobj", &ActiveLevel::hideobj);
    s.op("ActiveNext", &ActiveLevel::ActiveNext);
}
GB_COMPONENT(ActiveLevel);

}  // namespace game
