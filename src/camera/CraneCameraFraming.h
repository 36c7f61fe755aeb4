#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
class VehicleCameraRig;
}  // namespace plat

namespace game {

// Frames a crane's work for a level: the default chase view sits low behind
// the machine, so a raised boom puts hook and load above the screen. From its
// first frame this sets the level's vehicle camera further back, higher and
// turned by `extraYaw` to the crane's side, looking up at `lookHeight`, so
// the hook, the load and the targets stay in view beside the slider column.
//   { "type": "CraneCameraFraming", "rig": "@CarCam:VehicleCameraRig",
//     "chaseDistance": 16, "chaseHeight": 9, "lookHeight": 4, "extraYaw": 35 }
class CraneCameraFraming : public plat::Behaviour {
public:
    plat::Ref<plat::VehicleCameraRig> rig;
    float chaseDistance = 16.f;  // metres behind
    float chaseHeight = 9.f;     // metres above the crane's origin
    float lookHeight = 4.f;      // metres above the origin the camera looks at
    float extraYaw = 35.f;       // degrees to the crane's side

    static void describe(plat::Schema<CraneCameraFraming>& s);
    std::string typeName() const override { return "CraneCameraFraming"; }

protected:
    void onStart() override;
};

}  // namespace game
