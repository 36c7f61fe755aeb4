#pragma once
#include <cstdint>

#include "platform/physics/ColliderShape.h"
#include "platform/world/Behaviour.h"

namespace plat {

class PhysicsWorld;
class RigidBody;
namespace detail {
struct ColliderNative;
}

// A collision shape on an object. It belongs to the nearest RigidBody on its
// object or a parent; without one it is static. A trigger collider does not
// push: it reports enter, stay (once per physics step) and leave to the
// behaviours on its object and on its body's object, enabled or not, when it
// overlaps another collider and a body is on either side. A disabled
// collider, or one on an inactive object, is out of the simulation; its
// overlaps end without a leave call.
class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const noexcept { return trigger_; }
    void setTrigger(bool on);
    // The body it moves with, or nullptr when static.
    RigidBody* attachedBody() const;
    // Rebuild the shape before the next step (after changing its fields).
    void refresh();

    virtual ColliderShape shape() const = 0;

protected:
    void onDetach() override;
    // A number that changes when the shape's live data changes (the height field's edits).
    virtual std::uint64_t contentVersion() const { return 0; }

private:
    friend class PhysicsWorld;
    bool trigger_ = false;
    PhysicsWorld* world_ = nullptr;
    detail::ColliderNative* native_ = nullptr;
    bool dirty_ = true;
};

}  // namespace plat
