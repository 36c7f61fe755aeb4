#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
class VehicleController;
}  // namespace plat

namespace game {

// Puts a stuck vehicle back where the level started it: it remembers the
// pose of each player vehicle when it first drives, and ResetVehicle (the
// HUD's reset control) moves the vehicle driven now back there, at rest.
// A vehicle set down by its task (kinematic) stays where the task put it.
class VehicleReset : public plat::Behaviour {
public:
    void ResetVehicle();

    static void describe(plat::Schema<VehicleReset>& s);
    std::string typeName() const override { return "VehicleReset"; }

protected:
    void onUpdate() override;

private:
    plat::Ref<plat::VehicleController> seen_;  // the vehicle whose start is kept
    plat::Vec3 startPosition_{};
    plat::Quat startRotation_{};
};

}  // namespace game
