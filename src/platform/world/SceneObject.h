#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/world/Component.h"
#include "platform/world/Transform.h"

namespace plat {

class Scene;
class World;

// A node of a scene: name, tag, layer, own active flag, parent and ordered
// children (through its Transform), components. A child of an inactive
// parent is inactive; components of inactive objects get no callbacks.
class SceneObject final : public Object {
public:
    SceneObject();
    ~SceneObject() override;

    Transform& transform() const { return *transform_; }
    const std::string& tag() const noexcept { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const noexcept { return tag_ == t; }
    int layer() const noexcept { return layer_; }
    void setLayer(int l) noexcept { layer_ = l; }

    bool activeSelf() const noexcept { return activeSelf_; }
    bool activeInHierarchy() const noexcept { return activeInHierarchy_; }
    void setActive(bool on);

    Scene* scene() const noexcept { return scene_; }
    bool persistent() const noexcept;
    // "Root/Child/Object".
    std::string path() const;

    // Adds a component; runs its onCreate/onEnable at once when the object is active.
    template <class T, class... Args>
    T& add(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "add<T>: T must be a Component");
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    // Attaches an already made component (the loader builds them by type name).
    Component& attach(std::shared_ptr<Component> c);

    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
        return out;
    }
    // get() or throw MissingReference.
    template <class T>
    T& require() const {
        if (auto* t = get<T>()) return *t;
        throwMissingComponent(typeid(T).name());
    }
    // First component of T here or on any descendant (inactive ones when asked).
    template <class T>
    T* getInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = get<T>()) return t;
        for (auto* ch : transform_->children())
            if (auto* t = ch->object().getInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    T* getInParent() const {
        for (const Transform* t = transform_; t; t = t->parent())
            if (auto* c = t->object().get<T>()) return c;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& components() const noexcept { return components_; }

private:
    friend class World;
    friend class Transform;
    friend class Component;
    [[noreturn]] void throwMissingComponent(const char* type) const;
    // Recomputes active-in-hierarchy from the parent's state and runs the callbacks of what flipped.
    void refreshActive(bool parentActive);

    Transform* transform_ = nullptr;
    std::vector<std::shared_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy_ = false;
    Scene* scene_ = nullptr;
};

template <class T>
T* Component::get() const {
    return owner_ ? owner_->get<T>() : nullptr;
}

}  // namespace plat
