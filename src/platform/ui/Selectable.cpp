/*
 * Short-circuits so that the active state is asked last, after the destroyed and object checks.
 */
#include "platform/ui/Selectable.h"

#include "platform/world/SceneObject.h"

namespace plat {

bool Selectable::usable() const { return interactable && !destroyed() && objectOrNull() && isActiveAndEnabled(); }

}  // namespace plat
