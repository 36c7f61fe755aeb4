/*
 * Keeps the registry of reflected types and the text and JSON conversions around it. add() fills
 * the registry; find() and typeOf() look types up, and readField(), writeField() and call() use
 * the result to reach a live object through its TypeInfo. Conversion errors are plain strings,
 * empty on success, that start with ":" or a "/" pointer step, and each outer layer puts its own
 * name in front. References in JSON are resolved through the ValueContext passed along, so the
 * same codecs work wherever a context can be supplied.
 */
#include "platform/reflect/Reflection.h"
#include "platform/reflect/ReflectionGeneration.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/world/World.h"

namespace plat {

// --- messages ---

namespace {
// Writes j as compact JSON until `out` is longer than `limit`: a message about a
// huge or deeply nested value costs no more than a short one (each level adds a
// character, so the recursion ends within `limit` levels).
void describeInto(const Json& j, std::string& out, std::size_t limit) {
    if (out.size() > limit) return;
    // One character more than the limit is kept, so a cut string still pushes `out` past the limit
    // and ends the walk.
    auto text = [&](const std::string& s) {
        // Only the start of a long string can show.
        Json head = s.size() > limit ? s.substr(0, limit + 1) : s;
        // The replace handler matters because the cut can split a multi-byte character, and the
        // default handler throws on invalid UTF-8.
        out += head.dump(-1, ' ', false, Json::error_handler_t::replace);
    };
    if (j.is_object()) {
        out += '{';
        bool first = true;
        for (auto it = j.begin(); it != j.end() && out.size() <= limit; ++it, first = false) {
            if (!first) out += ',';
            text(it.key());
            out += ':';
            describeInto(it.value(), out, limit);
        }
        out += '}';
    } else if (j.is_array()) {
        out += '[';
        for (std::size_t i = 0; i < j.size() && out.size() <= limit; ++i) {
            if (i) out += ',';
            describeInto(j[i], out, limit);
        }
        out += ']';
    } else if (j.is_string()) {
        text(j.get_ref<const std::string&>());
    } else {
        out += j.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}
}  // namespace

// Escapes in a single pass, so the "~" of an escape is not escaped again: "a/b~c" becomes
// "/a~1b~0c".
std::string jsonPointerKey(std::string_view key) {
    std::string out = "/";
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

std::string describeJson(const Json& j) {
    std::string s;
    describeInto(j, s, 60);
    // Text of 61 characters or more becomes 57 plus the three dots, so a message holds at most 60.
    if (s.size() > 60) s = s.substr(0, 57) + "...";
    return s;
}

// The leading colon lets callers prepend a position: "/2" in front of ": expected integer, got
// true" makes a complete message.
std::string expected(std::string_view what, const Json& got) {
    return ": expected " + std::string(what) + ", got " + describeJson(got);
}

std::string formatNumber(double v, bool isFloat) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    char buf[64];
    if (!isFloat) {
        std::snprintf(buf, sizeof buf, "%.0f", v);
        return buf;
    }
    // Narrowed first, because the shortest text is searched for the float and not for the double:
    // 0.1f widens to 0.10000000149, yet "0.1" already reads back as the same float.
    float f = static_cast<float>(v);
    double d = static_cast<double>(f);
    // Plain decimals in the range people read (30, not 3e+01); exponents only far outside it.
    if (std::fabs(d) < 1e9 && (d == 0 || std::fabs(d) >= 1e-4)) {
        if (d == std::trunc(d)) {
            std::snprintf(buf, sizeof buf, "%.0f", d);
            return buf;
        }
        // Adds one decimal at a time until the text reads back as the same float, so 2.5 stops at
        // the first try and 0.25 at the second.
        for (int prec = 1; prec <= 12; ++prec) {
            std::snprintf(buf, sizeof buf, "%.*f", prec, d);
            if (std::strtof(buf, nullptr) == f) return buf;
        }
    }
    // Nine significant digits are enough to tell any two floats apart, so this loop finds a match
    // for every finite value. 2.5e9 fails with one digit and returns "2.5e+09" with two.
    for (int prec = 1; prec <= 9; ++prec) {
        std::snprintf(buf, sizeof buf, "%.*g", prec, d);
        if (std::strtof(buf, nullptr) == f) return buf;
    }
    return buf;
}

// Floats go through formatNumber() because a float stored in JSON is widened to double, and dump()
// would print all its extra digits. Arrays are shown in full, while objects fall through to
// describeJson() and are cut to its limit.
std::string showJson(const Json& j, bool bare) {
    if (j.is_number_integer()) return j.dump();
    if (j.is_number_float()) return formatNumber(j.get<double>(), true);
    if (j.is_string() && bare) return j.get<std::string>();
    if (j.is_array()) {
        std::string s = "[";
        // Strings inside an array keep their quotes even when `bare` is set, so ["a, b"] cannot be
        // mistaken for two items.
        for (std::size_t i = 0; i < j.size(); ++i) s += (i ? ", " : "") + showJson(j[i], false);
        return s + "]";
    }
    return describeJson(j);
}

// --- codecs ---

namespace {
// Needs exactly `n` numbers and checks them all before it stores the first, so `out` is untouched
// on failure. `what` describes the whole expected array, and the error shows the whole value
// rather than the bad element.
std::string writeFloats(float* out, std::size_t n, const Json& j, const char* what) {
    if (!j.is_array() || j.size() != n) return expected(what, j);
    for (std::size_t i = 0; i < n; ++i)
        if (!j[i].is_number()) return expected(what, j);
    for (std::size_t i = 0; i < n; ++i) out[i] = j[i].get<float>();
    return {};
}
}  // namespace

std::string Codec<Vec2>::write(Vec2& v, const Json& j, const ValueContext&) {
    float f[2] = {};
    if (auto e = writeFloats(f, 2, j, "[x, y]"); !e.empty()) return e;
    v = {f[0], f[1]};
    return {};
}

std::string Codec<Vec3>::write(Vec3& v, const Json& j, const ValueContext&) {
    float f[3] = {};
    if (auto e = writeFloats(f, 3, j, "[x, y, z]"); !e.empty()) return e;
    v = {f[0], f[1], f[2]};
    return {};
}

std::string Codec<Color>::write(Color& c, const Json& j, const ValueContext&) {
    if (j.is_string()) {
        Color out;
        if (!Color::fromHex(j.get<std::string>(), out)) return expected("colour \"#rrggbb\" or [r, g, b, a]", j);
        c = out;
        return {};
    }
    // Alpha starts at 1, so a three-element array gives an opaque colour. Any length other than
    // three is held to four elements.
    float f[4] = {0, 0, 0, 1};
    if (j.is_array() && j.size() == 3) {
        if (auto e = writeFloats(f, 3, j, "colour [r, g, b] or [r, g, b, a]"); !e.empty()) return e;
    } else if (auto e = writeFloats(f, 4, j, "colour [r, g, b] or [r, g, b, a]"); !e.empty()) {
        return e;
    }
    c = {f[0], f[1], f[2], f[3]};
    return {};
}

Json Codec<Quat>::read(const Quat& q) {
    Vec3 e = q.eulerAngles();
    return Json::array({e.x, e.y, e.z});
}

std::string Codec<Quat>::write(Quat& q, const Json& j, const ValueContext&) {
    float f[3] = {};
    if (auto e = writeFloats(f, 3, j, "euler degrees [pitch, yaw, roll]"); !e.empty()) return e;
    q = Quat::euler(f[0], f[1], f[2]);
    return {};
}

namespace detail {

std::string demangledName(const std::type_info& t) {
    int status = 0;
    // __cxa_demangle allocates with malloc, so the text has to be released with free and not
    // delete. When demangling fails, the raw name is used.
    std::unique_ptr<char, void (*)(void*)> dem(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status), std::free);
    std::string n = status == 0 && dem ? dem.get() : t.name();
    auto colon = n.rfind("::");
    // Drops the namespace, so "plat::WheelCollider" becomes "WheelCollider".
    return colon == std::string::npos ? n : n.substr(colon + 2);
}

Json refJson(const Object* o) {
    if (!o) return nullptr;
    if (auto* so = dynamic_cast<const SceneObject*>(o)) return "@" + so->path();
    if (auto* c = dynamic_cast<const Component*>(o)) {
        auto* owner = c->objectOrNull();
        // A component without an owner has no path to be written as, so it reads as null, like an
        // empty reference.
        if (!owner) return nullptr;
        return "@" + owner->path() + ":" + c->typeName();
    }
    return nullptr;
}

// Splits a reference into path and optional type, then lets the context find the object.
// "@./Door:Button" gives the path "./Door" and the type "Button". Each null return sets `error`.
// Whether the object has such a component is not checked here; callers pass `typeName` on to
// findComponent() for that.
SceneObject* resolveRef(const Json& j, const ValueContext& ctx, std::string& error, std::string& typeName) {
    if (!j.is_string()) {
        error = expected("a reference \"@path\" or \"@path:Type\"", j);
        return nullptr;
    }
    std::string_view s = j.get_ref<const std::string&>();
    bool relative = s == "." || s.starts_with("./") || s.starts_with("@./") || s == "@.";
    if (!relative && !s.starts_with("@")) {
        error = expected("a reference \"@path\" or \"@path:Type\"", j);
        return nullptr;
    }
    if (s.starts_with("@")) s.remove_prefix(1);
    std::string_view path = s;
    // Cleared so that callers can take an empty name to mean that the reference gave no type.
    typeName.clear();
    if (auto colon = s.rfind(':'); colon != std::string_view::npos) {
        path = s.substr(0, colon);
        typeName = std::string(s.substr(colon + 1));
        if (typeName.empty()) {
            error = expected("a component type after ':'", j);
            return nullptr;
        }
        // "Transform" may pass unregistered, since findComponent() can also match a component by
        // its typeName().
        if (typeName != "Transform" && !Reflection::find(typeName)) {
            error = ": unknown component type \"" + typeName + "\" in reference " + describeJson(j);
            return nullptr;
        }
    }
    if (!ctx.resolveObject) {
        error = ": references cannot be resolved here, got " + describeJson(j);
        return nullptr;
    }
    std::string why;
    SceneObject* o = ctx.resolveObject(path, why);
    if (!o) {
        error = ": dangling reference " + describeJson(j) + (why.empty() ? std::string() : ": " + why);
        return nullptr;
    }
    return o;
}

Component* findComponent(SceneObject& o, std::string_view typeName, const std::function<bool(Component*)>& accept) {
    const TypeInfo* t = typeName.empty() ? nullptr : Reflection::find(typeName);
    for (auto& c : o.components()) {
        if (c->destroyed()) continue;
        // A named type matches through the registered type's isInstance() or through an equal
        // typeName(); the second way also works for a name that is not in the registry.
        if (!typeName.empty() && !(t && t->isInstance(c.get())) && c->typeName() != typeName) continue;
        if (!accept || accept(c.get())) return c.get();
    }
    return nullptr;
}

}  // namespace detail

ValueContext worldContext(World& world, Assets* assets) {
    ValueContext c;
    c.assets = assets;
    // The world is captured by reference, so the context must not outlive it. Relative paths are
    // refused because a world offers no object to start from.
    c.resolveObject = [&world](std::string_view path, std::string& error) -> SceneObject* {
        if (path == "." || path.starts_with("./")) {
            error = "\"./\" paths work only inside a prefab";
            return nullptr;
        }
        SceneObject* o = world.findPath(path);
        if (!o) error = "no object at that path";
        return o;
    };
    return c;
}

// --- schema lookups ---

const FieldInfo* TypeInfo::field(std::string_view n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}
const FieldInfo* TypeInfo::staticField(std::string_view n) const {
    for (auto& f : statics)
        if (f.name == n) return &f;
    return nullptr;
}
const OpInfo* TypeInfo::op(std::string_view n) const {
    for (auto& o : ops)
        if (o.name == n) return &o;
    return nullptr;
}

// --- registry ---

namespace Reflection {
namespace {
// Created on first use, so add() can run from static initialisers in other source files whatever
// their order. The transparent comparator allows lookup by string_view without building a string.
std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>>& registry() {
    static std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> r;
    return r;
}
std::uint64_t registrations = 0;
}  // namespace

// Grows with each add(), replacements included, so a changed value tells a holder of cached
// lookups that the registry was written to.
std::uint64_t generation() { return registrations; }

// A second registration under the same name replaces the first. The constant result allows a call
// as the initialiser of a static variable.
bool add(TypeInfo info) {
    ++registrations;
    auto name = info.name;
    auto& slot = registry()[name];
    if (slot)
        *slot = std::move(info);  // keep the address stable for anyone holding it
    else
        slot = std::make_unique<TypeInfo>(std::move(info));
    return true;
}

const TypeInfo* find(std::string_view name) {
    auto& r = registry();
    auto it = r.find(name);
    return it == r.end() ? nullptr : it->second.get();
}

const TypeInfo* typeOf(const Object& o) {
    auto* c = dynamic_cast<const Component*>(&o);
    if (!c) return nullptr;
    const TypeInfo* t = find(c->typeName());
    // The name alone is not enough: typeName() may return a name registered for an unrelated
    // class, and callers go on to cast through this type.
    return t && t->isInstance(const_cast<Object*>(&o)) ? t : nullptr;
}

std::vector<const TypeInfo*> all() {
    std::vector<const TypeInfo*> out;
    for (auto& [n, t] : registry()) out.push_back(t.get());
    return out;
}

Object* liveStaticInstance(std::string_view type, std::string* why) {
    auto say = [&](std::string s) -> Object* {
        if (why) *why = std::move(s);
        return nullptr;
    };
    const TypeInfo* t = find(type);
    if (!t) return say(std::string(type) + " is not a registered class");
    // The names are tried in this order, and the first field that can refer to an object decides.
    // If it is empty or its object is destroyed, the search ends there instead of trying the next
    // name.
    for (const char* name : {"instance", "Instance", "_instance"}) {
        const FieldInfo* f = t->staticField(name);
        if (!f || !f->target) continue;
        Object* o = f->target(nullptr, -1);
        // A Keep still holds a destroyed component: acting on it would reach a gone scene.
        if (!o || o->destroyed()) return say(std::string(type) + "." + name + " has no live instance");
        return o;
    }
    return say(std::string(type) + " has no static instance");
}

// Returns the first match on an active object, in scene and object order. The first match on an
// inactive object is only a fallback, and null means there is none.
Object* firstLive(World& world, const TypeInfo& type) {
    Object* inactive = nullptr;
    for (auto& s : world.scenes()) {
        for (auto& o : s->objects()) {
            if (o->destroyed()) continue;
            for (auto& c : o->components()) {
                if (c->destroyed() || !type.isInstance(c.get())) continue;
                if (o->activeInHierarchy()) return c.get();
                if (!inactive) inactive = c.get();
            }
        }
    }
    return inactive;
}

std::string call(const TypeInfo& type, Object* instance, const OpInfo& op, const Json* arg, const ValueContext& ctx,
                 Json* result) {
    void* inst = nullptr;
    if (!op.isStatic) {
        if (!instance || !type.cast) return type.name + "." + op.name + ": needs a live " + type.name;
        // The operation takes a void pointer, so the object is first converted to the registered
        // class; passing the Object pointer itself could give the wrong address.
        inst = type.cast(instance);
        if (!inst) return type.name + "." + op.name + ": the target is not a " + type.name;
    }
    std::string e = op.call(inst, arg, ctx, result);
    // The error already starts with its separator, so it reads "DatabaseManager.SetCash: expected
    // integer, got true".
    return e.empty() ? e : type.name + "." + op.name + e;
}

Result<Json> readField(Object& instance, std::string_view name) {
    const TypeInfo* t = typeOf(instance);
    if (!t) return Result<Json>::failure("not a registered type");
    if (auto* f = t->field(name)) return f->read(t->cast(&instance));
    // An instance field hides a static one of the same name, here and in writeField(). Statics are
    // accessed with a null instance.
    if (auto* f = t->staticField(name)) return f->read(nullptr);
    return Result<Json>::failure(t->name + " has no field \"" + std::string(name) + "\"");
}

Status writeField(Object& instance, std::string_view name, const Json& value, const ValueContext& ctx) {
    const TypeInfo* t = typeOf(instance);
    if (!t) return failure("not a registered type");
    const FieldInfo* f = t->field(name);
    if (!f) f = t->staticField(name);
    if (!f) return failure(t->name + " has no field \"" + std::string(name) + "\"");
    std::string e = f->write(f->isStatic ? nullptr : t->cast(&instance), value, ctx);
    if (!e.empty()) return failure(t->name + "." + f->name + e);
    return success();
}

// The type and the operation are looked up now, so a misspelled name throws at the caller and not
// when the delay is over.
void callLater(Behaviour& b, std::string_view opName, float seconds) {
    const TypeInfo* type = typeOf(b);
    if (!type) throw Fault("callLater: " + b.typeName() + " is not a registered type");
    const OpInfo* op = type->op(opName);
    if (!op || !op->argKind.empty())
        throw Fault("callLater: " + type->name + " has no operation \"" + std::string(opName) + "\" without arguments");
    Behaviour* self = &b;
    b.scheduleCall(
        [self, type, op] {
            // The context is made when the call runs, so it uses the world that is current then.
            // `self` is a raw pointer, so the call must not run after the behaviour is gone.
            std::string e = call(*type, self, *op, nullptr, worldContext(World::current()));
            if (!e.empty()) throw Fault(e);
        },
        seconds, opName);
}
}  // namespace Reflection

}  // namespace plat
