#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/world/Behaviour.h"

namespace plat {

class Transform;

// The vehicle's chase camera (on the level's vehicle-camera object). In the
// late phase it eases the camera (see pickCamera: `camera`, else its own
// Camera, else the MainCamera) to chaseDistance behind and chaseHeight above
// the target (`target`, else the active player vehicle), looking at it. The
// view yaw is the target's yaw plus extraYaw while useExtraYaw, plus orbitYaw.
// While the process-wide `rotating` flag is set, orbitYaw grows by
// rotateSpeed and the camera circles the vehicle slowly (the level-complete
// view). The hood view parents the camera under an anchor and calls the
// anchor's HoodViewListener components (fixShake, then checkIfOrbit).
class VehicleCameraRig : public Behaviour {
public:
    Ref<Transform> target;
    Ref<Transform> camera;
    float chaseDistance = 6.f;  // metres behind
    float chaseHeight = 2.f;    // metres above the target's origin
    float lookHeight = 1.f;     // metres above the origin the camera looks at
    float extraYaw = 0.f;       // degrees
    bool useExtraYaw = false;
    float orbitYaw = 0.f;          // degrees
    bool allowOrbitInHood = true;  // the hood view looks along orbitYaw (local yaw)
    float rotateSpeed = 20.f;      // degrees per second while rotating
    float followRate = 6.f;        // 1/s: how fast the camera closes on its place
    float hoodFieldOfView = 70.f;  // degrees
    Ref<Transform> hoodAnchor;

    static inline ProcessStatic<bool> rotating{false};

    // Reparents the camera under `anchor` with a zero local pose and the hood FOV, then calls the listeners.
    void enterHoodView(Transform& anchor);
    // Back to the chase view (the camera keeps its world pose, then eases in).
    void exitHoodView();
    bool inHoodView() const noexcept { return hood_; }
    // Hood view on hoodAnchor, or back to the chase view.
    void ChangeView();
    // Puts the camera at its chase place at once.
    void snap();

    // The transform followed now, or nullptr.
    Transform* followed() const;

    std::string typeName() const override { return "VehicleCameraRig"; }

protected:
    void onLateUpdate() override;

private:
    void place(float t);
    bool hood_ = false;
    float savedFov_ = 60.f;
};

}  // namespace plat
