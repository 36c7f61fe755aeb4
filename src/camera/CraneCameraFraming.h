#pragma once
#include <optional>
#include <string>

#include "platform/core/Handle.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
class Transform;
class VehicleCameraRig;
}  // namespace plat

namespace game {

// Frames a crane's work for a level: the default chase view sits low behind
// the machine, so a raised boom puts hook and load above the screen. From its
// first frame this sets the level's vehicle camera further back, higher and
// turned by `extraYaw` to the crane's side, looking up at `lookHeight`, so
// the hook, the load and the targets stay in view beside the slider column.
// With `hold` it sets the rig again every frame, so a machine's own turn of
// the view (the mobile crane turns it a quarter when it is set down on a pad)
// does not undo the level's framing. `inView` tells whether every active
// transform of `keepInView` is on screen inside `viewMin`..`viewMax` (viewport
// fractions, origin bottom left: by default clear of the slider column and
// the drive buttons).
//   { "type": "CraneCameraFraming", "rig": "@CarCam:VehicleCameraRig",
//     "chaseDistance": 16, "chaseHeight": 9, "lookHeight": 4, "extraYaw": 35,
//     "hold": true, "keepInView": ["./Crane/Standard/Turret/Arm1/Arm2/Hand/Hook", "./Roof"] }
class CraneCameraFraming : public plat::Behaviour {
public:
    plat::Ref<plat::VehicleCameraRig> rig;
    float chaseDistance = 16.f;  // metres behind
    float chaseHeight = 9.f;     // metres above the crane's origin
    float lookHeight = 4.f;      // metres above the origin the camera looks at
    float extraYaw = 35.f;       // degrees to the crane's side
    bool hold = false;
    plat::List<plat::Ref<plat::Transform>> keepInView;
    plat::Vec2 viewMin{0.02f, 0.2f};
    plat::Vec2 viewMax{0.74f, 0.92f};
    bool inView = true;  // read only: updated every late frame

    // Whether `world` shows inside viewMin..viewMax of the rig's camera.
    bool shows(plat::Vec3 world) const;

    static void describe(plat::Schema<CraneCameraFraming>& s);
    std::string typeName() const override { return "CraneCameraFraming"; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;

private:
    void apply();

    // The rig's own view while this framing is on; given back when it goes off,
    // so a rig shared with other machines is not left framed for a crane.
    struct Chase {
        float distance = 0, height = 0, look = 0, yaw = 0;
        bool useYaw = false;
    };
    std::optional<Chase> before_;
};

}  // namespace game
