/*
 * Reaches components, fields and operations by name through reflection, so callers need no headers
 * of those classes. A failed write is logged as well as returned as false.
 */
#include "machines/HeroParts.h"

#include "platform/core/Log.h"
#include "platform/world/World.h"
#include "play/Forward.h"

namespace game::HeroParts {
using namespace plat;

Component* on(SceneObject& o, std::string_view type) { return detail::findComponent(o, type, {}); }

bool setObject(Object& c, std::string_view field, SceneObject* target) {
    // The reference is handed over as it is, not as a path that could name another object.
    ValueContext ctx;
    // The resolver ignores the text it is given and returns target, so "@object" below is only a
    // token that makes the write ask for an object.
    ctx.resolveObject = [target](std::string_view, std::string& error) -> SceneObject* {
        if (!target) error = "no object";
        return target;
    };
    Status st = Reflection::writeField(c, field, target ? Json("@object") : Json(nullptr), ctx);
    if (!st) log("hero part: " + st.error());
    return static_cast<bool>(st);
}

float getFloat(Object& c, std::string_view field, float fallback) {
    auto v = Reflection::readField(c, field);
    // Integers count as numbers and are converted; a bool or a string gives the fallback.
    if (!v || !v.value().is_number()) return fallback;
    return v.value().get<float>();
}

bool callWith(Object* c, std::string_view op, SceneObject& other) {
    Json arg = detail::refJson(&other);
    return callOn(c, op, &arg);
}

}  // namespace game::HeroParts
