/*
 * Finds classes, operations and fields by name through Reflection and acts on the live static
 * instance. call() reports lookup failures as text, which require() turns into a MissingReference;
 * requireObjectField() throws the same type instead of returning a null or destroyed object.
 */
#include "monetise/OwnerCall.h"

#include "platform/core/Fault.h"
#include "platform/world/World.h"

namespace game {
using namespace plat;

Object* OwnerCall::liveInstance(std::string_view type, std::string* why) {
    return Reflection::liveStaticInstance(type, why);
}

std::string OwnerCall::call(std::string_view type, std::string_view op, const Json* arg) {
    const TypeInfo* t = Reflection::find(type);
    if (!t) return std::string(type) + " is not a registered class";
    const OpInfo* o = t->op(op);
    if (!o) return std::string(type) + " has no operation " + std::string(op);
    Object* inst = nullptr;
    // A static operation goes on with inst null; only an instance operation needs a live object.
    if (!o->isStatic) {
        std::string why;
        inst = liveInstance(type, &why);
        if (!inst) return why;
    }
    // Without a current world the call still goes ahead, with a default ValueContext.
    World* w = World::currentOrNull();
    ValueContext ctx = w ? worldContext(*w) : ValueContext{};
    return Reflection::call(*t, inst, *o, arg, ctx);
}

void OwnerCall::require(std::string_view type, std::string_view op, const Json* arg) {
    if (auto e = call(type, op, arg); !e.empty()) throw MissingReference("missing reference: " + e);
}

SceneObject& OwnerCall::requireObjectField(std::string_view type, std::string_view field) {
    std::string why;
    Object* inst = liveInstance(type, &why);
    if (!inst) throw MissingReference("missing reference: " + why);
    const TypeInfo* t = Reflection::find(type);
    const FieldInfo* f = t ? t->field(field) : nullptr;
    if (!f || !f->target || !t->cast)
        throw MissingReference("missing reference: " + std::string(type) + " has no field " + std::string(field));
    // The field accessor works on the concrete type's pointer, so the Object goes through that
    // type's own cast first.
    void* typed = t->cast(inst);
    Object* target = f->target(typed, -1);
    auto* obj = dynamic_cast<SceneObject*>(target);
    if (!obj) {
        // A field that refers to a component yields the object owning it, unless the component is
        // destroyed.
        if (auto* c = dynamic_cast<Component*>(target); c && !c->destroyed()) obj = &c->object();
    }
    if (!obj || obj->destroyed())
        throw MissingReference("missing reference: " + std::string(type) + "." + std::string(field) + " is not set");
    return *obj;
}

}  // namespace game
