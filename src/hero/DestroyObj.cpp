/*
 * Hands the whole object to destroy, not just this component, when the scheduled call arrives.
 */
#include "hero/DestroyObj.h"

#include "platform/reflect/Reflection.h"
#include "platform/world/World.h"
#include "play/Describe.h"

namespace game {

void DestroyObj::Dest() { plat::destroy(object()); }

void DestroyObj::describe(plat::Schema<DestroyObj>& s) { GB_OP(s, Dest); }
GB_COMPONENT(DestroyObj);

}  // namespace game
