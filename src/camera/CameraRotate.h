#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/time/Routine.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
class Transform;
}  // namespace plat

namespace game {

// A camera the player turns by dragging (a showroom view). While a drag is in
// progress the pointer axes change the wanted yaw and pitch; the camera eases
// towards them, twice as fast once the drag ends. The orbit position round
// targetObject is worked out every frame; with placeCamera the camera is also
// put there, so dragging swings it round the model instead of turning it in
// place. The easing fractions are per frame (0.02 stands for a nominal frame).
class CameraRotate : public plat::Behaviour {
public:
    static void describe(plat::Schema<CameraRotate>& s);

    // Set at the first frame.
    static inline plat::ProcessStatic<plat::Keep<CameraRotate>> instance;

    plat::Ref<plat::Transform> targetObject;  // orbit centre; made ("Cam Target") when missing
    plat::Vec3 targetOffset{};
    float averageDistance = 5.f;  // start distance; also places a made-up centre
    float maxDistance = 20.f;
    float minDistance = 0.6f;
    float xSpeed = 200.f;
    float ySpeed = 200.f;
    int yMinLimit = -80;  // degrees of pitch
    int yMaxLimit = 80;
    float zoomDampening = 5.f;
    float xDeg = 0.f;  // wanted yaw
    float yDeg = 0.f;  // wanted pitch
    float currentDistance = 0.f;
    float desiredDistance = 0.f;
    plat::Quat currentRotation;
    plat::Quat desiredRotation;
    plat::Quat rotation;
    plat::Vec3 position{};  // the orbit position of this frame
    float idleSmooth = 0.f;
    bool isDragging = false;
    // Put the camera at `position` each frame, not only turn it.
    bool placeCamera = false;

    // -360 < angle is wrapped once by a turn, as is angle > 360; then clamped to [min, max].
    static float ClampAngle(float angle, float min, float max);

    void Init();
    void OnBeginDrag() { isDragging = true; }
    void OnEndrag() { isDragging = false; }
    // Moves xDeg, yDeg and desiredDistance to x, y, dd in 20 equal steps, one per frame.
    void SetPos(float x, float y, float dd);
    // SetPos for a control binding: (x, y, dd) as one value.
    void SetPosTo(plat::Vec3 xyd) { SetPos(xyd.x, xyd.y, xyd.z); }

    std::string typeName() const override { return "CameraRotate"; }

protected:
    void onStart() override;
    void onEnable() override;
    void onLateUpdate() override;

private:
    plat::Routine<> SetPosSteps(float x, float y, float dd);
};

}  // namespace game
