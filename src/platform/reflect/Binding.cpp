/*
 * Runs a stored operation on a component or a class, and converts such a binding to and from JSON.
 * Codec write() resolves the names against the registry and the scene once, then keeps the type
 * and operation pointers and a weak reference to the component. invoke() follows these without a
 * lookup by name, but has to check each time that the target still lives.
 */
#include "platform/reflect/Binding.h"

#include "platform/world/World.h"

namespace plat {

void Binding::invoke(const Json* eventValue) const {
    if (!valid()) throw Fault("binding is not set");
    Object* inst = nullptr;
    if (!op->isStatic) {
        auto t = target.lock();
        if (!t || t->destroyed())
            throw MissingReference("missing reference: target of " + describe() + " was destroyed");
        inst = t.get();
    }
    auto* w = World::currentOrNull();
    ValueContext ctx = w ? worldContext(*w) : ValueContext{};
    // A constant argument wins over the event's value. An operation without a parameter gets null,
    // so a slider can drive it and its value is dropped.
    const Json* a = hasArg ? &arg : (!op->argKind.empty() ? eventValue : nullptr);
    std::string e = Reflection::call(*type, inst, *op, a, ctx);
    if (!e.empty()) throw Fault(e);
}

std::string Binding::describe() const {
    if (!valid()) return "(unbound)";
    return type->name + "." + op->name + "(" + (hasArg ? showJson(arg) : std::string()) + ")";
}

Json Codec<Binding>::read(const Binding& b) {
    if (!b.valid()) return nullptr;
    Json j = Json::object();
    if (b.op->isStatic) {
        j["target"] = b.type->name;
    } else {
        auto t = b.target.lock();
        j["target"] = detail::refJson(t.get());
    }
    j["op"] = b.op->name;
    if (b.hasArg) j["arg"] = b.arg;
    return j;
}

// The binding is built in `out` and moved to `b` at the very end, so a failed write leaves the old
// one as it was. Errors begin with the place below the binding, such as "/op", so that a caller
// can put its own path in front.
std::string Codec<Binding>::write(Binding& b, const Json& j, const ValueContext& ctx) {
    if (!j.is_object()) return expected("binding {\"target\": \"@path:Type\", \"op\": \"Name\"}", j);
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "target" && it.key() != "op" && it.key() != "arg")
            return "/" + it.key() + ": unknown key of a binding (target, op, arg)";
    auto target = j.find("target");
    auto op = j.find("op");
    if (target == j.end()) return ": binding needs \"target\"";
    if (op == j.end() || !op->is_string()) return "/op" + expected("operation name", op == j.end() ? Json() : *op);
    const std::string& opName = op->get_ref<const std::string&>();
    Binding out;
    // A string without a leading "@" or "." is a class name, as in "DatabaseManager". A target
    // that is no string takes the other branch, where resolveRef() reports it.
    if (target->is_string() && !target->get_ref<const std::string&>().starts_with("@") &&
        !target->get_ref<const std::string&>().starts_with(".")) {
        const std::string& typeName = target->get_ref<const std::string&>();
        out.type = Reflection::find(typeName);
        if (!out.type) return "/target: unknown type \"" + typeName + "\"";
        out.op = out.type->op(opName);
        if (!out.op || !out.op->isStatic) return "/op: " + typeName + " has no static operation \"" + opName + "\"";
    } else {
        std::string err, typeName;
        SceneObject* o = detail::resolveRef(*target, ctx, err, typeName);
        if (!o) return "/target" + err;
        Component* c = detail::findComponent(*o, typeName, [&](Component* x) {
            const TypeInfo* t = Reflection::typeOf(*x);
            return t && t->op(opName);
        });
        if (!c) {
            if (!typeName.empty()) return "/op: " + typeName + " has no operation \"" + opName + "\"";
            return "/op: no component on " + o->path() + " has an operation \"" + opName + "\"";
        }
        // Asked of the component found, since the reference may name no type at all.
        out.type = Reflection::typeOf(*c);
        out.op = out.type->op(opName);
        out.target = c->weak_from_this();
    }
    auto arg = j.find("arg");
    if (arg != j.end()) {
        if (out.op->argKind.empty()) return "/arg: " + out.type->name + "." + opName + " takes no argument";
        if (auto e = out.op->checkArg(*arg, ctx); !e.empty()) return "/arg" + e;
        out.arg = *arg;
        out.hasArg = true;
    }
    b = std::move(out);
    return {};
}

}  // namespace plat
