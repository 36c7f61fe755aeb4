#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/physics/RigidBody.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// Rolls a ball with torque from the axes, turned by the main camera; the left
// mouse button hops it.
class BallController : public plat::Behaviour {
public:
    plat::Ref<plat::RigidBody> rigid;
    float speed = 10;

    static void describe(plat::Schema<BallController>& s);
    std::string typeName() const override { return "BallController"; }

protected:
    void onUpdate() override;
};

}  // namespace game
