#pragma once
#include "camera/CameraOrbitSettings.h"
#include "camera/CameraSmoothFollowSettings.h"
#include "platform/core/Handle.h"
#include "platform/math/Vec3.h"

namespace plat {
class SceneObject;
class Transform;
}  // namespace plat

// The chase and orbit steps shared by CameraFollow and VehicleCameraController.
// The components own the state; these functions only move it and the camera.
namespace game::CameraSteps {

// The chase state a component keeps between frames.
struct Chase {
    plat::Vec3& lastPos;         // target position at the previous chase frame
    plat::Vec3& smoothVelocity;  // smoothed horizontal travel velocity, units per second
    float& targetAngle;          // yaw the view turns towards, degrees
};

// Re-seeds the chase from where the target is and where it faces.
void resetChase(const plat::Transform& target, Chase c);

// One chase frame: camera `distance` behind the target along the eased yaw, at
// the eased height, looking at the raised target. `dt` is the frame time in
// simulation seconds; at dt <= 0 no velocity is measured, so the smoothed
// velocity and target angle stay as they are (no division by zero) and the
// camera keeps its yaw and height.
// wantedHeight, currentRotationAngle and currentHeight receive the working values.
void smoothFollow(const CameraSmoothFollowSettings& s, const plat::Transform& target, plat::Transform& cam, float dt,
                  Chase c, float& wantedHeight, float& currentRotationAngle, float& currentHeight);

// One orbit frame after the input was applied to orbitX/orbitY/o.distance:
// clamps the pitch and the distance (written back), eases the distance and the
// rotation, and places the camera on the pivot's side at the eased distance.
// The pivot is read last, so a missing one faults after the angles moved.
void orbit(CameraOrbitSettings& o, plat::Transform& cam, const plat::Ref<plat::SceneObject>& pivot, float dt,
           float& orbitX, float& orbitY, float& orbitDistance);

}  // namespace game::CameraSteps
