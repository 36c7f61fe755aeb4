#pragma once
#include <cstdint>
#include <string>

#include "camera/CameraOrbitSettings.h"
#include "camera/CameraSmoothFollowSettings.h"
#include "platform/core/Handle.h"
#include "platform/math/Vec3.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// Vehicle camera with a chase view (SmoothFollow) that becomes a drag orbit
// round `target` while the player drags on the screen, and two anchored
// views (Fixed, TopView) that put the camera on `targetFixedPosition` (or on
// `target` when that is unset). Takes its own object as the camera at its
// first frame; its frame step runs in the late phase.
class VehicleCameraController : public plat::Behaviour {
public:
    enum class Mode : std::int32_t { Fixed = 0, SmoothFollow = 1, TopView = 2 };

    static void describe(plat::Schema<VehicleCameraController>& s);

    Mode mode = Mode::SmoothFollow;
    plat::Ref<plat::SceneObject> target;
    plat::Ref<plat::SceneObject> targetFixedPosition;  // anchor of Fixed and TopView
    plat::Ref<plat::SceneObject> orbitCamPosition;     // kept for scenes; the drag orbit pivots on target
    int changeCameraKey = 99;                          // key C cycles Fixed -> SmoothFollow -> TopView
    CameraOrbitSettings orbitSettings;
    CameraSmoothFollowSettings smoothFollowSettings;

    plat::Ref<plat::SceneObject> m_transform;
    Mode m_prevMode = Mode::SmoothFollow;
    plat::Vec3 m_smoothLastPos{};
    plat::Vec3 m_smoothVelocity{};
    float m_smoothTargetAngle = 0.f;
    float m_orbitX = 0.f, m_orbitY = 0.f;
    float m_orbitDistance = 0.f;
    bool isDragging = false;

    void InitializeMouseOrbit();
    void ResetSmoothFollow();
    void ResetCamera();
    void ChangeCameraView();
    void OnBeginDrag();
    void OnEndrag();

    std::string typeName() const override { return "VehicleCameraController"; }

protected:
    void onStart() override;
    void onLateUpdate() override;

private:
    void placeOnAnchor();
    void chase();
    void dragOrbit();
    // Chase working values; this camera keeps them only for the frame.
    float wantedHeight_ = 0.f, currentRotationAngle_ = 0.f, currentHeight_ = 0.f;
};

}  // namespace game
