/*
 * Turns a type name and an operation name into a reflected call. Both forwardToInstance overloads
 * look up the live static instance and pass it to callOn, which makes the checks, the call and the
 * log entries.
 */
#include "play/Forward.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/world/World.h"

namespace game {
using namespace plat;

namespace {
ValueContext context() {
    // Without a current world the call still goes ahead, with an empty context.
    if (World* w = World::currentOrNull()) return worldContext(*w);
    return {};
}
}  // namespace

Object* liveInstance(std::string_view type) { return Reflection::liveStaticInstance(type); }

bool callOn(Object* target, std::string_view opName, const Json* arg) {
    if (!target || target->destroyed()) return false;
    const TypeInfo* t = Reflection::typeOf(*target);
    if (!t) return false;
    const OpInfo* op = t->op(opName);
    if (!op) {
        log("forward: " + t->name + " has no operation " + std::string(opName));
        return false;
    }
    std::string e = Reflection::call(*t, target, *op, arg, context());
    // An empty string means the call succeeded; other text is the error.
    if (!e.empty()) {
        log("forward: " + e);
        return false;
    }
    return true;
}

bool forwardToInstance(std::string_view type, std::string_view op) { return callOn(liveInstance(type), op, nullptr); }

bool forwardToInstance(std::string_view type, std::string_view op, const Json& arg) {
    return callOn(liveInstance(type), op, &arg);
}

}  // namespace game
