#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/core/Result.h"
#include "platform/math/Color.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/world/Component.h"
#include "platform/world/SceneObject.h"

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

using Json = nlohmann::json;

class Assets;
class Behaviour;
class World;
template <class T>
class Schema;
struct TypeInfo;

// What reference-like values need to be read from JSON.
struct ValueContext {
    // "@a/b", "./a/b" (inside a prefab), "." -> the object, or nullptr with `error` set.
    std::function<SceneObject*(std::string_view ref, std::string& error)> resolveObject;
    // Audio clips and templates (nullptr: such values cannot be written).
    Assets* assets = nullptr;
};

// A ValueContext that resolves "@path" against the loaded scenes of `world`.
ValueContext worldContext(World& world, Assets* assets = nullptr);

// A value conversion failed: "<json pointer below the value>: <what was expected>",
// e.g. ": expected integer, got \"three\"" or "/2: expected integer, got true".
std::string expected(std::string_view what, const Json& got);
// "true", "\"three\"", "[1,2]" shortened for messages.
std::string describeJson(const Json& j);
// Numbers as a person writes them: 1, 2.5, 0.1 (shortest text that reads back as the float).
std::string formatNumber(double v, bool isFloat);
// A JSON value as a script or inspector shows it (strings without quotes when `bare`).
std::string showJson(const Json& j, bool bare = false);

// --- enums by name ---
template <class E>
struct EnumNames {
    static std::vector<std::pair<std::string, E>>& table() {
        static std::vector<std::pair<std::string, E>> t;
        return t;
    }
};
template <class E>
bool registerEnum(std::initializer_list<std::pair<const char*, E>> names) {
    auto& t = EnumNames<E>::table();
    t.clear();
    for (auto& [n, v] : names) t.emplace_back(n, v);
    return true;
}

// --- value codecs ---
// Codec<T>::read(const T&) -> Json; Codec<T>::write(T&, const Json&, const ValueContext&) -> "" or error;
// Codec<T>::kind() -> "int", "List<Ref<Text>>"... ; Codec<T>::target(const T&, index) -> referred object.
template <class T, class = void>
struct Codec;

template <class T>
concept HasDescribe = requires(Schema<T>& s) {
    T::describe(s);
};

namespace detail {
template <class T, class = void>
struct IsCodable : std::false_type {};
template <class T>
struct IsCodable<T, std::void_t<decltype(sizeof(Codec<T>))>> : std::true_type {};
std::string demangledName(const std::type_info& t);
// The reference "@path" / "@path:Type" written for an object or component.
Json refJson(const Object* o);
// Resolves a reference text to an object; on a component reference `component` is set too.
SceneObject* resolveRef(const Json& j, const ValueContext& ctx, std::string& error, std::string& typeName);
// The component named by `typeName` (or, when empty, the first that `accept` takes) on `o`.
Component* findComponent(SceneObject& o, std::string_view typeName, const std::function<bool(Component*)>& accept);
}  // namespace detail

template <>
struct Codec<int> {
    static Json read(const int& v) { return v; }
    static std::string write(int& v, const Json& j, const ValueContext&) {
        if (j.is_number_integer()) {
            auto n = j.get<long long>();
            if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
                return expected("integer in the int range", j);
            v = static_cast<int>(n);
            return {};
        }
        if (j.is_number_float()) {
            double d = j.get<double>();
            if (d == static_cast<double>(static_cast<long long>(d)) && d >= std::numeric_limits<int>::min() &&
                d <= std::numeric_limits<int>::max()) {
                v = static_cast<int>(d);
                return {};
            }
        }
        return expected("integer", j);
    }
    static std::string kind() { return "int"; }
};
template <>
struct Codec<float> {
    static Json read(const float& v) { return static_cast<double>(v); }
    static std::string write(float& v, const Json& j, const ValueContext&) {
        if (!j.is_number()) return expected("number", j);
        v = j.get<float>();
        return {};
    }
    static std::string kind() { return "float"; }
};
template <>
struct Codec<double> {
    static Json read(const double& v) { return v; }
    static std::string write(double& v, const Json& j, const ValueContext&) {
        if (!j.is_number()) return expected("number", j);
        v = j.get<double>();
        return {};
    }
    static std::string kind() { return "double"; }
};
template <>
struct Codec<bool> {
    static Json read(const bool& v) { return v; }
    static std::string write(bool& v, const Json& j, const ValueContext&) {
        if (!j.is_boolean()) return expected("true or false", j);
        v = j.get<bool>();
        return {};
    }
    static std::string kind() { return "bool"; }
};
template <>
struct Codec<std::string> {
    static Json read(const std::string& v) { return v; }
    static std::string write(std::string& v, const Json& j, const ValueContext&) {
        if (!j.is_string()) return expected("string", j);
        v = j.get<std::string>();
        return {};
    }
    static std::string kind() { return "string"; }
};
template <>
struct Codec<const char*> {
    static Json read(const char* const& v) { return v ? Json(v) : Json(nullptr); }
    static std::string kind() { return "string"; }
};
template <>
struct Codec<Vec2> {
    static Json read(const Vec2& v) { return Json::array({v.x, v.y}); }
    static std::string write(Vec2& v, const Json& j, const ValueContext&);
    static std::string kind() { return "Vec2"; }
};
template <>
struct Codec<Vec3> {
    static Json read(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }
    static std::string write(Vec3& v, const Json& j, const ValueContext&);
    static std::string kind() { return "Vec3"; }
};
template <>
struct Codec<Color> {
    static Json read(const Color& c) { return Json::array({c.r, c.g, c.b, c.a}); }
    static std::string write(Color& c, const Json& j, const ValueContext&);
    static std::string kind() { return "Color"; }
};
// Rotations are written as euler degrees (pitch, yaw, roll).
template <>
struct Codec<Quat> {
    static Json read(const Quat& q);
    static std::string write(Quat& q, const Json& j, const ValueContext&);
    static std::string kind() { return "Quat"; }
};

template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static Json read(const E& v) {
        for (auto& [n, e] : EnumNames<E>::table())
            if (e == v) return n;
        return static_cast<long long>(v);
    }
    static std::string write(E& v, const Json& j, const ValueContext&) {
        auto& t = EnumNames<E>::table();
        if (j.is_string()) {
            for (auto& [n, e] : t)
                if (n == j.get_ref<const std::string&>()) {
                    v = e;
                    return {};
                }
        }
        if (t.empty() && j.is_number_integer()) {
            v = static_cast<E>(j.get<long long>());
            return {};
        }
        std::string names;
        for (auto& [n, e] : t) names += (names.empty() ? "" : ", ") + n;
        return expected("one of " + names, j);
    }
    static std::string kind() { return detail::demangledName(typeid(E)); }
};

template <>
struct Codec<Ref<SceneObject>> {
    static Json read(const Ref<SceneObject>& r) { return detail::refJson(r.tryGet()); }
    static std::string write(Ref<SceneObject>& r, const Json& j, const ValueContext& ctx) {
        if (j.is_null()) {
            r.reset();
            return {};
        }
        std::string err, type;
        SceneObject* o = detail::resolveRef(j, ctx, err, type);
        if (!o) return err;
        if (!type.empty()) return expected("an object reference \"@path\" without a component type", j);
        r = Ref<SceneObject>(*o);
        return {};
    }
    static Object* target(const Ref<SceneObject>& r, int) { return r.tryGet(); }
    static std::string kind() { return "Ref<SceneObject>"; }
};

namespace detail {
template <class C>
std::string writeComponentRef(C*& out, const Json& j, const ValueContext& ctx) {
    std::string err, type;
    SceneObject* o = resolveRef(j, ctx, err, type);
    if (!o) return err;
    Component* c = findComponent(*o, type, [](Component* x) { return dynamic_cast<C*>(x) != nullptr; });
    C* t = c ? dynamic_cast<C*>(c) : nullptr;
    if (!t)
        return expected("a reference to " + (type.empty() ? demangledName(typeid(C)) : type) +
                            " (no such component on " + o->path() + ")",
                        j);
    out = t;
    return {};
}
}  // namespace detail

template <class C>
struct Codec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static Json read(const Ref<C>& r) { return detail::refJson(r.tryGet()); }
    static std::string write(Ref<C>& r, const Json& j, const ValueContext& ctx) {
        if (j.is_null()) {
            r.reset();
            return {};
        }
        C* t = nullptr;
        if (auto e = detail::writeComponentRef<C>(t, j, ctx); !e.empty()) return e;
        r = Ref<C>(*t);
        return {};
    }
    static Object* target(const Ref<C>& r, int) { return r.tryGet(); }
    static std::string kind() { return "Ref<" + detail::demangledName(typeid(C)) + ">"; }
};

template <class C>
struct Codec<Keep<C>, std::enable_if_t<std::is_base_of_v<Object, C>>> {
    static Json read(const Keep<C>& k) { return detail::refJson(k.get() && !k.get()->destroyed() ? k.get() : nullptr); }
    static std::string write(Keep<C>& k, const Json& j, const ValueContext& ctx) {
        if (j.is_null()) {
            k.reset();
            return {};
        }
        if constexpr (std::is_same_v<C, SceneObject>) {
            Ref<SceneObject> r;
            if (auto e = Codec<Ref<SceneObject>>::write(r, j, ctx); !e.empty()) return e;
            k = Keep<SceneObject>(r.tryGet());
        } else {
            C* t = nullptr;
            if (auto e = detail::writeComponentRef<C>(t, j, ctx); !e.empty()) return e;
            k = Keep<C>(*t);
        }
        return {};
    }
    // A Keep stays readable after its target is destroyed (plain fields of a gone screen).
    static Object* target(const Keep<C>& k, int) { return k.get(); }
    static std::string kind() { return "Keep<" + detail::demangledName(typeid(C)) + ">"; }
};

namespace detail {
template <class V, class T>
std::string writeArray(V& out, const Json& j, const ValueContext& ctx) {
    if (!j.is_array()) return expected("array", j);
    V fresh;
    for (std::size_t i = 0; i < j.size(); ++i) {
        T item{};
        if (auto e = Codec<T>::write(item, j[i], ctx); !e.empty()) return "/" + std::to_string(i) + e;
        fresh.push_back(std::move(item));
    }
    out = std::move(fresh);
    return {};
}
template <class T>
constexpr bool HasTarget = requires(const T& t) {
    Codec<T>::target(t, 0);
};
}  // namespace detail

template <class T>
struct Codec<List<T>> {
    static Json read(const List<T>& l) {
        Json a = Json::array();
        for (auto& v : l) a.push_back(Codec<T>::read(v));
        return a;
    }
    static std::string write(List<T>& l, const Json& j, const ValueContext& ctx) {
        return detail::writeArray<List<T>, T>(l, j, ctx);
    }
    static Object* target(const List<T>& l, int i) requires detail::HasTarget<T> {
        if (i < 0 || i >= l.size()) detail::throwIndex(i, l.size());
        return Codec<T>::target(l[i], -1);
    }
    static std::string kind() { return "List<" + Codec<T>::kind() + ">"; }
};
template <class T>
struct Codec<std::vector<T>> {
    static Json read(const std::vector<T>& l) {
        Json a = Json::array();
        for (auto& v : l) a.push_back(Codec<T>::read(v));
        return a;
    }
    static std::string write(std::vector<T>& l, const Json& j, const ValueContext& ctx) {
        return detail::writeArray<std::vector<T>, T>(l, j, ctx);
    }
    static Object* target(const std::vector<T>& l, int i) requires detail::HasTarget<T> {
        if (i < 0 || i >= static_cast<int>(l.size())) detail::throwIndex(i, static_cast<int>(l.size()));
        return Codec<T>::target(l[static_cast<std::size_t>(i)], -1);
    }
    static std::string kind() { return "List<" + Codec<T>::kind() + ">"; }
};

template <class T>
struct Codec<ProcessStatic<T>> {
    static Json read(const ProcessStatic<T>& v) { return Codec<T>::read(*v); }
    static std::string write(ProcessStatic<T>& v, const Json& j, const ValueContext& ctx) {
        T tmp = *v;
        if (auto e = Codec<T>::write(tmp, j, ctx); !e.empty()) return e;
        v = std::move(tmp);
        return {};
    }
    static Object* target(const ProcessStatic<T>& v, int i) requires detail::HasTarget<T> {
        return Codec<T>::target(*v, i);
    }
    static std::string kind() { return Codec<T>::kind(); }
};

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
