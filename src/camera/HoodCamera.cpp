/*
 * Holds two separate reactions to the hood view: a routine that switches a body's interpolation
 * across physics steps, and a one-time copy of orbit settings to the level's camera rig. Each ends
 * quietly when the body, level, car camera or rig it needs is absent.
 */
#include "camera/HoodCamera.h"

#include "platform/packages/VehicleCameraRig.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/SceneObject.h"
#include "play/GamePlayScript.h"

namespace game {
using namespace plat;

void HoodCamera::FixShake() { startRoutine(ShakeFix(), "ShakeFix"); }

Routine<> HoodCamera::ShakeFix() {
    RigidBody* found = object().get<RigidBody>();
    if (!found) co_return;
    // The routine keeps a handle across its two waits instead of the raw pointer.
    Ref<RigidBody> body(*found);
    co_await nextPhysicsStep();
    body->setInterpolation(Interpolation::None);
    co_await nextPhysicsStep();
    body->setInterpolation(Interpolation::Interpolate);
}

void HoodCamera::CheckIfOrbit() {
    auto& level = *GamePlayScript::instance;
    if (!level || !level->CarCam) return;
    auto* rig = level->CarCam->get<VehicleCameraRig>();
    if (!rig) return;
    // With RotateOrbit off the rig keeps its present yaw, while the permission below is written
    // either way.
    if (RotateOrbit) rig->orbitYaw = OrbitVal;
    rig->allowOrbitInHood = useOrbit;
}

void HoodCamera::describe(Schema<HoodCamera>& s) {
    s.field("RotateOrbit", &HoodCamera::RotateOrbit);
    s.field("useOrbit", &HoodCamera::useOrbit);
    s.field("OrbitVal", &HoodCamera::OrbitVal);
    s.op("FixShake", &HoodCamera::FixShake);
    s.op("CheckIfOrbit", &HoodCamera::CheckIfOrbit);
}

GB_COMPONENT(HoodCamera);

}  // namespace game
