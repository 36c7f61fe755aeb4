#include "play/Forward.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/world/World.h"

namespace game {
using namespace plat;

namespace {
ValueContext context() {
    if (World* w = World::currentOrNull()) return worldContext(*w);
    return {};
}
}  // namespace

Object* liveInstance(std::string_view type) {
    const TypeInfo* t = Reflection::find(type);
    if (!t) return nullptr;
    for (const char* name : {"instance", "Instance", "_instance"}) {
        const FieldInfo* f = t->staticField(name);
        if (!f || !f->target) continue;
        Object* o = f->target(nullptr, -1);
        return o && !o->destroyed() ? o : nullptr;
    }
    return nullptr;
}

Object* firstLive(std::string_view type) {
    const TypeInfo* t = Reflection::find(type);
    World* w = World::currentOrNull();
    if (!t || !w) return nullptr;
    return Reflection::firstLive(*w, *t);
}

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
    if (!e.empty()) {
        log("forward: " + e);
        return false;
    }
    return true;
}

bool forwardToInstance(std::string_view type, std::string_view op) {
    return callOn(liveInstance(type), op, nullptr);
}

bool forwardToInstance(std::string_view type, std::string_view op, const Json& arg) {
    return callOn(liveInstance(type), op, &arg);
}

bool setStatic(std::string_view type, std::string_view field, const Json& value) {
    const TypeInfo* t = Reflection::find(type);
    if (!t) return false;
    const FieldInfo* f = t->staticField(field);
    if (!f) {
        log("forward: " + t->name + " has no static " + std::string(field));
        return false;
    }
    std::string e = f->write(nullptr, value, context());
    if (!e.empty()) {
        log("forward: " + t->name + "." + f->name + e);
        return false;
    }
    return true;
}

}  // namespace game
