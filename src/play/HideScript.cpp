/*
 * Books one delayed call at start that deactivates the component's own object; nothing here
 * activates that object again.
 */
#include "play/HideScript.h"

#include "platform/reflect/Reflection.h"
#include "platform/world/SceneObject.h"

namespace game {

void HideScript::onStart() { callLater(&HideScript::HideFun, kDelay, "HideFun"); }

void HideScript::HideFun() { object().setActive(false); }

void HideScript::describe(plat::Schema<HideScript>& s) { s.op("HideFun", &HideScript::HideFun); }
GB_COMPONENT(HideScript);

}  // namespace game
