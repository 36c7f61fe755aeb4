#pragma once
#include <string_view>

#include "platform/reflect/Reflection.h"

namespace game {

// Reaching classes that live in later packages without including them: by
// their registered name, through reflection. Every helper is quiet when the
// class is not registered or has no live instance ("if it exists"); it
// returns whether it did something. A call that the target rejects (no such
// operation, wrong argument) is logged once per call. A Fault raised inside
// the called operation passes through to the caller's callback boundary.
//
//   game::forwardToInstance("MagicBeamScript", "Shoot", true);

// The live object behind the class's static `instance` (also spelled
// `Instance` or `_instance`), or nullptr when unset, destroyed or unknown.
plat::Object* liveInstance(std::string_view type);

// Calls `op` on the live static instance of `type`.
bool forwardToInstance(std::string_view type, std::string_view op);
bool forwardToInstance(std::string_view type, std::string_view op, const plat::Json& arg);

// Calls `op` on a live object of a registered type (nullptr: nothing).
bool callOn(plat::Object* target, std::string_view op, const plat::Json* arg = nullptr);

}  // namespace game
