#pragma once
#include <string_view>

#include "platform/reflect/Reflection.h"

namespace game {

// The rocks, buildings and movers of the hero levels are reached by their
// registered names, as the hero package sits beside this one. Each helper
// is quiet (nullptr, false) when the class or the field is not there.
namespace HeroParts {

// The first component named `type` on `o`.
plat::Component* on(plat::SceneObject& o, std::string_view type);
// Sets the object-reference field `field` of `c` to `target`.
bool setObject(plat::Object& c, std::string_view field, plat::SceneObject* target);
// A float field of `c`, or `fallback`.
float getFloat(plat::Object& c, std::string_view field, float fallback);
// Calls `op` on `c` with `other` as its object argument.
bool callWith(plat::Object* c, std::string_view op, plat::SceneObject& other);

}  // namespace HeroParts
}  // namespace game
