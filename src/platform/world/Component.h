#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Object.h"

namespace plat {

class SceneObject;
class Transform;
class World;

// Something attached to a scene object. Engine calls on a destroyed
// component (object(), transform()) throw MissingReference; its plain fields
// stay readable while a Keep holds it.
class Component : public Object {
public:
    SceneObject& object() const;
    Transform& transform() const;
    // The object even after destruction (for logs); nullptr once detached.
    SceneObject* objectOrNull() const noexcept { return owner_; }

    // Sibling component of type T, or nullptr.
    template <class T>
    T* get() const;
    // The registered type name (the class's own name, without namespace).
    virtual std::string typeName() const;
    // "Root/Child/Object" of the owning object, for logs.
    std::string path() const;

protected:
    friend class SceneObject;
    friend class World;
    SceneObject* owner_ = nullptr;
    bool created_ = false;
    bool pendingDestroy_ = false;
    // Runs the engine-side work of destruction (colliders leave the physics world...).
    virtual void onDetach() {}
};

}  // namespace plat
