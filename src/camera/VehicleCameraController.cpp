/*
 * Moves one camera object according to a mode that a key press, a method call or a scene value can
 * set. Each late frame settles the mode first, resets the chase state if the mode differs from the
 * last frame's, and then places the camera. The chase position, velocity and angle go to both the
 * reset and the follow step, while a drag works on its own angles and distance. onStart has to run
 * first, because it sets the camera object that the placing code uses.
 */
#include "camera/VehicleCameraController.h"

#include "camera/CameraSteps.h"
#include "platform/input/Input.h"
#include "platform/reflect/Reflection.h"
#include "platform/time/Time.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"

namespace game {
using namespace plat;

void VehicleCameraController::onStart() {
    m_transform = Ref<SceneObject>(object());
    InitializeMouseOrbit();
}

void VehicleCameraController::onLateUpdate() {
    if (Input::getKeyDown(changeCameraKey)) {
        if (mode == Mode::Fixed)
            mode = Mode::SmoothFollow;
        else if (mode == Mode::SmoothFollow)
            mode = Mode::TopView;
        else
            mode = Mode::Fixed;
    }
    // Comparing with the last frame's mode catches a change however it was made: by the key, by
    // ChangeCameraView or by a direct write. Without the reset, a return to the chase would go on
    // from values stored before the anchored view.
    if (mode != m_prevMode) {
        ResetSmoothFollow();
        m_prevMode = mode;
    }
    if (mode == Mode::SmoothFollow)
        chase();
    else
        placeOnAnchor();
}

// Drag angles start at zero rather than at the camera's present rotation.
void VehicleCameraController::InitializeMouseOrbit() {
    m_orbitDistance = orbitSettings.distance;
    m_orbitX = 0.f;
    m_orbitY = 0.f;
}

void VehicleCameraController::ResetSmoothFollow() {
    if (!target) return;
    CameraSteps::resetChase(target->transform(), {m_smoothLastPos, m_smoothVelocity, m_smoothTargetAngle});
}

void VehicleCameraController::ResetCamera() { ResetSmoothFollow(); }

// Toggles chase and top view; from Fixed it goes to the chase. It sets only the mode, and the next
// late update sees the difference and resets the chase.
void VehicleCameraController::ChangeCameraView() {
    mode = mode == Mode::SmoothFollow ? Mode::TopView : Mode::SmoothFollow;
}

// The drag flag is read only in the chase, so dragging in an anchored view moves nothing.
void VehicleCameraController::OnBeginDrag() { isDragging = true; }

void VehicleCameraController::OnEndrag() { isDragging = false; }

void VehicleCameraController::placeOnAnchor() {
    SceneObject* anchor = targetFixedPosition ? targetFixedPosition.tryGet() : target.tryGet();
    // With neither an anchor nor a target the camera stays where it is.
    if (!anchor) return;
    Transform& cam = m_transform->transform();
    cam.setPosition(anchor->transform().position());
    cam.setRotation(anchor->transform().rotation());
}

void VehicleCameraController::chase() {
    if (!target) return;
    // A drag takes the whole frame, so the chase values stand still meanwhile. When it ends, the
    // follow step goes on from them, unless a mode change has reset them.
    if (isDragging) {
        dragOrbit();
        return;
    }
    CameraSteps::smoothFollow(smoothFollowSettings, target->transform(), m_transform->transform(), Time::delta(),
                              {m_smoothLastPos, m_smoothVelocity, m_smoothTargetAngle}, wantedHeight_,
                              currentRotationAngle_, currentHeight_);
}

// The angles add up from one drag to the next, since ending a drag does not clear them. The wheel
// changes the distance in orbitSettings itself, so the zoom is not limited to this frame.
void VehicleCameraController::dragOrbit() {
    m_orbitX += Input::getAxis("Mouse X") * orbitSettings.horizontalSpeed;
    m_orbitY -= Input::getAxis("Mouse Y") * orbitSettings.verticalSpeed;
    orbitSettings.distance -= Input::getAxis("Mouse ScrollWheel") * orbitSettings.distanceSpeed;
    CameraSteps::orbit(orbitSettings, m_transform->transform(), target, Time::delta(), m_orbitX, m_orbitY,
                       m_orbitDistance);
}

// --- reflection ---

static const bool vehicleCameraModeNames = registerEnum<VehicleCameraController::Mode>({
    {"Fixed", VehicleCameraController::Mode::Fixed},
    {"SmoothFollow", VehicleCameraController::Mode::SmoothFollow},
    {"TopView", VehicleCameraController::Mode::TopView},
});

void VehicleCameraController::describe(Schema<VehicleCameraController>& s) {
    using C = VehicleCameraController;
    s.field("mode", &C::mode);
    s.field("target", &C::target);
    s.field("targetFixedPosition", &C::targetFixedPosition);
    s.field("orbitCamPosition", &C::orbitCamPosition);
    s.field("changeCameraKey", &C::changeCameraKey);
    s.field("orbitSettings", &C::orbitSettings);
    s.field("smoothFollowSettings", &C::smoothFollowSettings);
    s.field("m_transform", &C::m_transform);
    s.field("m_prevMode", &C::m_prevMode);
    s.field("m_smoothLastPos", &C::m_smoothLastPos);
    s.field("m_smoothVelocity", &C::m_smoothVelocity);
    s.field("m_smoothTargetAngle", &C::m_smoothTargetAngle);
    s.field("m_orbitX", &C::m_orbitX);
    s.field("m_orbitY", &C::m_orbitY);
    s.field("m_orbitDistance", &C::m_orbitDistance);
    s.field("isDragging", &C::isDragging);
    s.op("InitializeMouseOrbit", &C::InitializeMouseOrbit);
    s.op("ResetSmoothFollow", &C::ResetSmoothFollow);
    s.op("ResetCamera", &C::ResetCamera);
    s.op("ChangeCameraView", &C::ChangeCameraView);
    s.op("OnBeginDrag", &C::OnBeginDrag);
    s.op("OnEndrag", &C::OnEndrag);
}

GB_COMPONENT(VehicleCameraController);

}  // namespace game
