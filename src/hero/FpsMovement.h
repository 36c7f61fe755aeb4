#pragma once
#include <string>

#include "platform/math/Vec3.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// Moves its object straight from the axes in its own frame: flying (Space up,
// C down) or walking on its rigid body (Space hops it).
class FpsMovement : public plat::Behaviour {
public:
    float speed = 6;
    plat::Vec3 moveDirection{};
    bool fly = false;

    static void describe(plat::Schema<FpsMovement>& s);
    std::string typeName() const override { return "FpsMovement"; }

protected:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace game
