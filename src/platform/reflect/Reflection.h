#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/reflect/Codec.h"

// Reflection: every component type (and every static-only class) registers
// its fields, statics and operations by name. The schema drives the scene
// loader, control bindings, delayed calls by name, the play-script runner and
// the inspector. Values cross the boundary as JSON:
//   int, float, bool, string       -> numbers, booleans, strings
//   enums                          -> their registered names
//   Vec2 / Vec3 / Color            -> [x, y] / [x, y, z] / [r, g, b(, a)] or "#rrggbb(aa)"
//   Quat                           -> euler degrees [pitch, yaw, roll]
//   Ref<SceneObject>, Ref<C>, Keep -> "@Root/Child" or "@Root/Child:Type", null when unset
//   List<T>, std::vector<T>        -> arrays
//   plain records with describe()  -> objects
//
//   void GamePlayScript::describe(plat::Schema<GamePlayScript>& s) {
//       s.field("LevelTime", &GamePlayScript::LevelTime);
//       s.staticField("GameComplete", &GamePlayScript::GameComplete);
//       s.op("GameStartFun", &GamePlayScript::GameStartFun);
//   }
//   GB_COMPONENT(GamePlayScript)        // in the .cpp, at namespace scope
//   GB_STATIC_CLASS(DatabaseManager)    // a class with statics and static operations only

namespace plat {

// --- schema ---

struct FieldInfo {
    std::string name;
    std::string kind;
    bool isStatic = false;
    bool readOnly = false;
    // `inst` is the typed instance (ignored for statics).
    std::function<Json(const void* inst)> read;
    std::function<std::string(void* inst, const Json&, const ValueContext&)> write;
    // Reference kinds: the object or component referred to (index into a list, -1 for one value).
    std::function<Object*(const void* inst, int index)> target;
    // Nested records: the record's own schema and its address inside the instance.
    const TypeInfo* record = nullptr;
    std::function<void*(void* inst)> address;
};

struct OpInfo {
    std::string name;
    bool isStatic = false;
    std::string argKind;  // "" when it takes no argument
    std::string resultKind;
    // "" or an error; a Fault thrown by the operation itself passes through.
    std::function<std::string(void* inst, const Json* arg, const ValueContext&, Json* result)> call;
    // Converts an argument without calling (load-time checks of bindings): "" or an error.
    std::function<std::string(const Json& arg, const ValueContext&)> checkArg;
};

struct TypeInfo {
    std::string name;
    bool component = false;  // can be put on objects (scene files name it in "type")
    std::function<std::shared_ptr<Component>()> create;
    std::function<void*(Object*)> cast;  // the typed instance, or nullptr when `o` is not one
    std::vector<FieldInfo> fields;
    std::vector<FieldInfo> statics;
    std::vector<OpInfo> ops;

    const FieldInfo* field(std::string_view n) const;
    const FieldInfo* staticField(std::string_view n) const;
    const OpInfo* op(std::string_view n) const;
    bool isInstance(Object* o) const { return cast && o && cast(o) != nullptr; }
};

template <class T>
class Schema {
public:
    explicit Schema(TypeInfo& info) : info_(info) {}

    // A data member of T or of one of its bases.
    template <class F, class B>
    Schema& field(std::string name, F B::*member) {
        static_assert(std::is_base_of_v<B, T>, "field: the member must belong to T or a base of T");
        static_assert(detail::IsCodable<F>::value, "field: no Codec for this field type");
        FieldInfo f = makeField<F>(std::move(name), false);
        f.read = [member](const void* p) { return Codec<F>::read(static_cast<const T*>(p)->*member); };
        f.write = [member](void* p, const Json& j, const ValueContext& c) {
            return Codec<F>::write(static_cast<T*>(p)->*member, j, c);
        };
        if constexpr (detail::HasTarget<F>)
            f.target = [member](const void* p, int i) {
                return Codec<F>::target(static_cast<const T*>(p)->*member, i);
            };
        if constexpr (HasDescribe<F> && !std::is_base_of_v<Object, F>) {
            f.record = &Codec<F>::info();
            f.address = [member](void* p) -> void* { return &(static_cast<T*>(p)->*member); };
        }
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A static member (plain or ProcessStatic); a pointer to const is read-only.
    template <class F>
    Schema& staticField(std::string name, F* ptr) {
        using V = std::remove_const_t<F>;
        static_assert(detail::IsCodable<V>::value, "staticField: no Codec for this type");
        FieldInfo f = makeField<V>(std::move(name), true);
        f.read = [ptr](const void*) { return Codec<V>::read(*ptr); };
        if constexpr (std::is_const_v<F>) {
            f.readOnly = true;
            f.write = [n = f.name](void*, const Json&, const ValueContext&) { return ": " + n + " is read-only"; };
        } else {
            f.write = [ptr](void*, const Json& j, const ValueContext& c) { return Codec<V>::write(*ptr, j, c); };
        }
        if constexpr (detail::HasTarget<V>) f.target = [ptr](const void*, int i) { return Codec<V>::target(*ptr, i); };
        info_.statics.push_back(std::move(f));
        return *this;
    }

    // A value behind a getter and a setter (volume with clamping, fill...).
    template <class G, class S>
    Schema& property(std::string name, G (T::*getter)() const, void (T::*setter)(S)) {
        using V = std::decay_t<G>;
        FieldInfo f = makeField<V>(std::move(name), false);
        f.read = [getter](const void* p) { return Codec<V>::read((static_cast<const T*>(p)->*getter)()); };
        f.write = [getter, setter](void* p, const Json& j, const ValueContext& c) {
            V v = (static_cast<T*>(p)->*getter)();
            if (auto e = Codec<V>::write(v, j, c); !e.empty()) return e;
            (static_cast<T*>(p)->*setter)(v);
            return std::string();
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }
    template <class R, class... A>
    Schema& op(std::string name, R (T::*fn)(A...)) {
        static_assert(sizeof...(A) <= 1, "op: operations take zero or one argument");
        OpInfo o = makeOp<R, A...>(std::move(name), false);
        o.call = [fn](void* p, const Json* arg, const ValueContext& c, Json* result) {
            return invoke<R, A...>([p, fn](auto&&... a) { return (static_cast<T*>(p)->*fn)(a...); }, arg, c, result);
        };
        info_.ops.push_back(std::move(o));
        return *this;
    }
    template <class R, class... A>
    Schema& op(std::string name, R (T::*fn)(A...) const) {
        static_assert(sizeof...(A) <= 1, "op: operations take zero or one argument");
        OpInfo o = makeOp<R, A...>(std::move(name), false);
        o.call = [fn](void* p, const Json* arg, const ValueContext& c, Json* result) {
            return invoke<R, A...>([p, fn](auto&&... a) { return (static_cast<const T*>(p)->*fn)(a...); }, arg, c,
                                   result);
        };
        info_.ops.push_back(std::move(o));
        return *this;
    }
    // A static operation: callable without an instance.
    template <class R, class... A>
    Schema& op(std::string name, R (*fn)(A...)) {
        static_assert(sizeof...(A) <= 1, "op: operations take zero or one argument");
        OpInfo o = makeOp<R, A...>(std::move(name), true);
        o.call = [fn](void*, const Json* arg, const ValueContext& c, Json* result) {
            return invoke<R, A...>([fn](auto&&... a) { return fn(a...); }, arg, c, result);
        };
        info_.ops.push_back(std::move(o));
        return *this;
    }
    template <class R, class... A>
    Schema& staticOp(std::string name, R (*fn)(A...)) {
        return op(std::move(name), fn);
    }

    // Takes over the fields, statics and operations of a base class with its own describe().
    template <class B>
    Schema& inherit() {
        static_assert(std::is_base_of_v<B, T> && HasDescribe<B>, "inherit<B>: B must be a base of T with describe()");
        TypeInfo base;
        Schema<B> bs(base);
        B::describe(bs);
        auto up = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
        auto cup = [](const void* p) -> const void* { return static_cast<const B*>(static_cast<const T*>(p)); };
        for (auto f : base.fields) {
            auto r = f.read;
            auto w = f.write;
            auto t = f.target;
            auto a = f.address;
            f.read = [r, cup](const void* p) { return r(cup(p)); };
            f.write = [w, up](void* p, const Json& j, const ValueContext& c) { return w(up(p), j, c); };
            if (t) f.target = [t, cup](const void* p, int i) { return t(cup(p), i); };
            if (a) f.address = [a, up](void* p) { return a(up(p)); };
            info_.fields.push_back(std::move(f));
        }
        for (auto& f : base.statics) info_.statics.push_back(f);
        for (auto o : base.ops) {
            auto call = o.call;
            o.call = [call, up](void* p, const Json* arg, const ValueContext& c, Json* res) {
                return call(p ? up(p) : nullptr, arg, c, res);
            };
            info_.ops.push_back(std::move(o));
        }
        return *this;
    }

    TypeInfo& info() { return info_; }

private:
    template <class F>
    static FieldInfo makeField(std::string name, bool isStatic) {
        FieldInfo f;
        f.name = std::move(name);
        f.kind = Codec<F>::kind();
        f.isStatic = isStatic;
        return f;
    }
    template <class R, class... A>
    static OpInfo makeOp(std::string name, bool isStatic) {
        OpInfo o;
        o.name = std::move(name);
        o.isStatic = isStatic;
        if constexpr (sizeof...(A) == 1) {
            o.argKind = (Codec<std::decay_t<A>>::kind(), ...);
            o.checkArg = [](const Json& j, const ValueContext& c) {
                using P = std::decay_t<std::tuple_element_t<0, std::tuple<A...>>>;
                P v{};
                return Codec<P>::write(v, j, c);
            };
        }
        if constexpr (!std::is_void_v<R>) o.resultKind = Codec<std::decay_t<R>>::kind();
        return o;
    }
    template <class R, class... A, class Fn>
    static std::string invoke(Fn&& fn, const Json* arg, const ValueContext& c, Json* result) {
        if constexpr (sizeof...(A) == 0) {
            if (arg) return ": takes no argument, got " + describeJson(*arg);
            if constexpr (std::is_void_v<R>) {
                fn();
            } else {
                auto r = fn();
                if (result) *result = Codec<std::decay_t<R>>::read(r);
            }
        } else {
            using P = std::decay_t<std::tuple_element_t<0, std::tuple<A...>>>;
            if (!arg) return ": needs an argument (" + Codec<P>::kind() + ")";
            P value{};
            if (auto e = Codec<P>::write(value, *arg, c); !e.empty()) return e;
            if constexpr (std::is_void_v<R>) {
                fn(value);
            } else {
                auto r = fn(value);
                if (result) *result = Codec<std::decay_t<R>>::read(r);
            }
        }
        return {};
    }
    TypeInfo& info_;
};

// Plain records (a struct with a static describe) are JSON objects of their fields.
template <class R>
struct Codec<R, std::enable_if_t<HasDescribe<R> && !std::is_base_of_v<Object, R>>> {
    static const TypeInfo& info() {
        static const TypeInfo t = [] {
            TypeInfo i;
            i.name = detail::demangledName(typeid(R));
            i.cast = nullptr;
            Schema<R> s(i);
            R::describe(s);
            return i;
        }();
        return t;
    }
    static Json read(const R& r) {
        Json o = Json::object();
        for (auto& f : info().fields) o[f.name] = f.read(&r);
        return o;
    }
    static std::string write(R& r, const Json& j, const ValueContext& c) {
        if (!j.is_object()) return expected("object with the fields of " + info().name, j);
        R fresh = r;
        for (auto it = j.begin(); it != j.end(); ++it) {
            const FieldInfo* f = info().field(it.key());
            if (!f) return "/" + it.key() + ": unknown field of " + info().name;
            if (auto e = f->write(&fresh, it.value(), c); !e.empty()) return "/" + it.key() + e;
        }
        r = std::move(fresh);
        return {};
    }
    static std::string kind() { return info().name; }
};

// --- the registry ---
namespace Reflection {
// Registers (or replaces) a type under `name`. Returns true, for static initialisers.
bool add(TypeInfo info);
const TypeInfo* find(std::string_view name);
// The registered type of a component (by its typeName()), or nullptr.
const TypeInfo* typeOf(const Object& o);
std::vector<const TypeInfo*> all();

template <class T>
bool registerComponent(std::string name, void (*describe)(Schema<T>&)) {
    static_assert(std::is_base_of_v<Component, T>, "registerComponent: T must be a Component");
    TypeInfo info;
    info.name = std::move(name);
    info.component = true;
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        info.create = [] { return std::static_pointer_cast<Component>(std::make_shared<T>()); };
    info.cast = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
    Schema<T> s(info);
    if (describe) describe(s);
    return add(std::move(info));
}
template <class T>
bool registerComponent(std::string name) {
    if constexpr (HasDescribe<T>)
        return registerComponent<T>(std::move(name), &T::describe);
    else
        return registerComponent<T>(std::move(name), nullptr);
}
// A class used through its statics and static operations only.
template <class T>
bool registerStaticClass(std::string name) {
    TypeInfo info;
    info.name = std::move(name);
    if constexpr (std::is_base_of_v<Object, T>) info.cast = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
    Schema<T> s(info);
    T::describe(s);
    return add(std::move(info));
}

// --- use by name (runner, bindings, inspector) ---
// The first live component of the type in the loaded scenes: active objects first, then inactive ones.
Object* firstLive(World& world, const TypeInfo& type);
// The object behind the class's static `instance` (also spelled `Instance` or
// `_instance`) when it is set and not destroyed; else nullptr, and `why` says
// what is missing (unknown class, no such static, no live instance).
Object* liveStaticInstance(std::string_view type, std::string* why = nullptr);
// Calls `op` on `instance` (nullptr for a static operation). Errors name the type and operation.
std::string call(const TypeInfo& type, Object* instance, const OpInfo& op, const Json* arg, const ValueContext& ctx,
                 Json* result = nullptr);
Result<Json> readField(Object& instance, std::string_view field);
Status writeField(Object& instance, std::string_view field, const Json& value, const ValueContext& ctx);
// Calls the reflected operation `opName` (no argument) of `b` after `seconds`;
// an operation the type does not register is a Fault at once.
void callLater(Behaviour& b, std::string_view opName, float seconds);
}  // namespace Reflection

}  // namespace plat

#define GB_REFLECT_CAT2(a, b) a##b
#define GB_REFLECT_CAT(a, b) GB_REFLECT_CAT2(a, b)
// Registers a component type under its own name (in its .cpp, at namespace scope).
#define GB_COMPONENT(T) \
    static const bool GB_REFLECT_CAT(gbRegistered_, T) = ::plat::Reflection::registerComponent<T>(#T)
// Registers a static-only class (statics and static operations).
#define GB_STATIC_CLASS(T) \
    static const bool GB_REFLECT_CAT(gbRegistered_, T) = ::plat::Reflection::registerStaticClass<T>(#T)
