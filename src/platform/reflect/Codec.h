#pragma once
#include <cmath>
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

// Value codecs: how a reflected value crosses the boundary as JSON (see
// Reflection.h for the table of kinds), plus enum names and the context that
// resolves "@path" references while values are read.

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
// One step of a JSON pointer, for messages: "/" + key with '~' and '/' escaped.
std::string jsonPointerKey(std::string_view key);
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
            // Range first: casting an out-of-range double is undefined.
            double d = j.get<double>();
            if (d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max() && d == std::trunc(d)) {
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
        double d = j.get<double>();
        if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return expected("number in the float range", j);
        v = static_cast<float>(d);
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

}  // namespace plat
