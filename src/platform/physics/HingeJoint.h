#pragma once
#include "platform/core/Handle.h"
#include "platform/math/Vec3.h"
#include "platform/world/Component.h"

namespace plat {

class PhysicsWorld;
class RigidBody;
namespace detail {
struct JointNative;
}

// Hinges the body on this object to `connectedBody` (or to the world when
// unset) about `axis` through `anchor`, both in this object's local axes,
// taken where the two are when the joint is made. No limits, no motor.
// Destroying the joint frees the body at the next step.
class HingeJoint final : public Component {
public:
    HingeJoint();
    ~HingeJoint() override;

    Ref<RigidBody> connectedBody;
    Vec3 anchor{};
    Vec3 axis{1, 0, 0};

    // Made in the simulation (both bodies are in it).
    bool connected() const noexcept { return native_ != nullptr; }
    std::string typeName() const override { return "HingeJoint"; }

private:
    friend class PhysicsWorld;
    void onDetach() override;
    PhysicsWorld* world_ = nullptr;
    detail::JointNative* native_ = nullptr;
};

}  // namespace plat
