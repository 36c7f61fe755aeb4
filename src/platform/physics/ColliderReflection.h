#pragma once
// Schema helpers shared by the collider registrations (physics and terrain).
#include <string>

#include "platform/reflect/Reflection.h"

namespace plat::detail {

// A field behind two lambdas: get(const T&) -> V, set(T&, V) -> "" or an error.
template <class V, class T, class Get, class Set>
void computed(Schema<T>& s, std::string name, Get get, Set set) {
    FieldInfo f;
    f.name = std::move(name);
    f.kind = Codec<V>::kind();
    f.read = [get](const void* p) { return Codec<V>::read(get(*static_cast<const T*>(p))); };
    f.write = [get, set](void* p, const Json& j, const ValueContext& c) -> std::string {
        T& t = *static_cast<T*>(p);
        V v = get(t);
        if (auto e = Codec<V>::write(v, j, c); !e.empty()) return e;
        return set(t, v);
    };
    s.info().fields.push_back(std::move(f));
}

// A flag behind a base class's getter and setter (enabled, isTrigger).
template <class T>
void flag(Schema<T>& s, std::string name, bool (T::*get)() const, void (T::*set)(bool)) {
    s.property(std::move(name), get, set);
}

// Shared by every collider: the trigger flag and enabled; a changed shape field rebuilds the collider.
template <class C>
void colliderBase(Schema<C>& s) {
    flag<C>(s, "isTrigger", &C::isTrigger, &C::setTrigger);
    flag<C>(s, "enabled", &C::enabled, &C::setEnabled);
    s.op("Refresh", static_cast<void (C::*)()>(&C::refresh));
}

// A shape field whose change rebuilds the collider (scene loads, play scripts, the inspector).
template <class C, class V>
void shapeField(Schema<C>& s, std::string name, V C::*member) {
    computed<V>(
        s, std::move(name), [member](const C& c) { return c.*member; },
        [member](C& c, V v) {
            c.*member = std::move(v);
            c.refresh();
            return std::string();
        });
}

}  // namespace plat::detail
