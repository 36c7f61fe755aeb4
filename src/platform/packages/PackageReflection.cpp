// Reflection of the platform packages for scene files, bindings and play scripts.
#include "platform/packages/CameraShake.h"
#include "platform/packages/FirstPersonWalker.h"
#include "platform/packages/MeshColliderRefresher.h"
#include "platform/packages/MeshDamage.h"
#include "platform/packages/Minimap.h"
#include "platform/packages/MinimapMarker.h"
#include "platform/packages/OrbitCamera.h"
#include "platform/packages/OutlineEffect.h"
#include "platform/packages/ThirdPersonCharacter.h"
#include "platform/packages/VehicleCameraRig.h"
#include "platform/packages/VehicleController.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/Transform.h"

namespace plat {
namespace {

// Every package is a Behaviour: scene files and scripts switch it with "enabled".
template <class T>
void enabledField(Schema<T>& s) {
    // For a member inherited from a base class, &T::enabled has the base's pointer type, so the
    // casts convert it to a pointer to member of T. They also pick the bool getter and setter by
    // signature.
    s.property("enabled", static_cast<bool (T::*)() const>(&T::enabled),
               static_cast<void (T::*)(bool)>(&T::setEnabled));
}

void describeVehicle(Schema<VehicleController>& s) {
    enabledField(s);
    s.field("maxMotorTorque", &VehicleController::maxMotorTorque);
    s.field("maxBrakeTorque", &VehicleController::maxBrakeTorque);
    s.field("coastBrake", &VehicleController::coastBrake);
    s.field("maxSteerAngle", &VehicleController::maxSteerAngle);
    s.field("allWheelDrive", &VehicleController::allWheelDrive);
    s.field("isPlayer", &VehicleController::isPlayer);
    s.field("readAxes", &VehicleController::readAxes);
    s.field("throttle", &VehicleController::throttle);
    s.field("steer", &VehicleController::steer);
    s.field("brake", &VehicleController::brake);
    // Goes through the getter and setter, so a write from a script runs setPosition instead of
    // storing into a member.
    s.property("position", &VehicleController::position, &VehicleController::setPosition);
    s.op("speed", &VehicleController::speed);
    // On-screen hold controls: pressed true, released false.
    s.op("Accelerate", &VehicleController::setAccelerateHeld);
    // The string is the name that scenes and scripts use, and it differs from the method's.
    // Renaming the method needs a change here only; changing the string breaks the bindings that
    // use it.
    s.op("Reverse", &VehicleController::setReverseHeld);
    s.op("Left", &VehicleController::setLeftHeld);
    s.op("Right", &VehicleController::setRightHeld);
    s.op("Brake", &VehicleController::setBrakeHeld);
}

void describeRig(Schema<VehicleCameraRig>& s) {
    enabledField(s);
    s.field("target", &VehicleCameraRig::target).field("camera", &VehicleCameraRig::camera);
    s.field("chaseDistance", &VehicleCameraRig::chaseDistance).field("chaseHeight", &VehicleCameraRig::chaseHeight);
    s.field("lookHeight", &VehicleCameraRig::lookHeight);
    s.field("extraYaw", &VehicleCameraRig::extraYaw).field("useExtraYaw", &VehicleCameraRig::useExtraYaw);
    s.field("orbitYaw", &VehicleCameraRig::orbitYaw).field("allowOrbitInHood", &VehicleCameraRig::allowOrbitInHood);
    s.field("rotateSpeed", &VehicleCameraRig::rotateSpeed).field("followRate", &VehicleCameraRig::followRate);
    s.field("hoodFieldOfView", &VehicleCameraRig::hoodFieldOfView).field("hoodAnchor", &VehicleCameraRig::hoodAnchor);
    s.staticField("rotating", &VehicleCameraRig::rotating);
    s.op("ChangeView", &VehicleCameraRig::ChangeView);
    // Maps to exitHoodView, which returns at once when the chase view is already on. A script that
    // wants the chase view for certain calls this one, since ChangeView toggles.
    s.op("ChaseView", &VehicleCameraRig::exitHoodView);
    s.op("inHoodView", &VehicleCameraRig::inHoodView);
    // Has an effect in the chase view only: snap() does nothing while the camera sits on the hood.
    s.op("Snap", &VehicleCameraRig::snap);
}

void describeCharacter(Schema<ThirdPersonCharacter>& s) {
    enabledField(s);
    s.field("camera", &ThirdPersonCharacter::camera);
    s.field("walkSpeed", &ThirdPersonCharacter::walkSpeed)
        .field("sprintMultiplier", &ThirdPersonCharacter::sprintMultiplier);
    s.field("turnSpeed", &ThirdPersonCharacter::turnSpeed).field("jumpSpeed", &ThirdPersonCharacter::jumpSpeed);
    s.field("readAxes", &ThirdPersonCharacter::readAxes);
    // With readAxes off these two fields are the whole stick, so a play script can walk the
    // character without input. With it on they are added to the axes, and the sum is clamped to
    // -1..1.
    s.field("moveX", &ThirdPersonCharacter::moveX).field("moveZ", &ThirdPersonCharacter::moveZ);
    s.field("motor", &ThirdPersonCharacter::motor);
    // A static member's address is an ordinary pointer, not a pointer to member, hence the
    // separate call. The value is shared: setting it through one character changes the speed of
    // all of them.
    s.staticField("sprint", &ThirdPersonCharacter::sprint);
    s.op("forwardAmount", &ThirdPersonCharacter::forwardAmount);
    s.op("grounded", &ThirdPersonCharacter::grounded);
    // Only queues the jump. The character takes it up in its next physics step, so reading
    // grounded straight after the call still gives the state from before it.
    s.op("Jump", &ThirdPersonCharacter::Jump);
}

void describeOrbit(Schema<OrbitCamera>& s) {
    enabledField(s);
    s.field("target", &OrbitCamera::target).field("camera", &OrbitCamera::camera);
    s.field("speedEffect", &OrbitCamera::speedEffect);
    s.field("distance", &OrbitCamera::distance).field("height", &OrbitCamera::height);
    s.field("yaw", &OrbitCamera::yaw).field("pitch", &OrbitCamera::pitch);
    // Writing turnAngle alone does not turn the camera; turnFlag must be on as well. TurnTo sets
    // both in one call.
    s.field("turnAngle", &OrbitCamera::turnAngle).field("turnFlag", &OrbitCamera::turnFlag);
    s.field("useInput", &OrbitCamera::useInput).field("lookSensitivity", &OrbitCamera::lookSensitivity);
    s.op("TurnTo", &OrbitCamera::TurnTo);
    // Registers the plain method that starts the routine, not the coroutine resetTurn, so a script
    // gets no Routine object to look after.
    s.op("ResetTurn", &OrbitCamera::ResetTurn);
}

}  // namespace

// This one is a static member declared in the header, so it must be defined outside the unnamed
// namespace. That is why the namespace closes before it and opens again after it.
void FirstPersonWalker::describe(Schema<FirstPersonWalker>& s) {
    enabledField(s);
    s.field("head", &FirstPersonWalker::head).field("hideOnStart", &FirstPersonWalker::hideOnStart);
    s.field("walkSpeed", &FirstPersonWalker::walkSpeed).field("runSpeed", &FirstPersonWalker::runSpeed);
    s.field("jumpSpeed", &FirstPersonWalker::jumpSpeed).field("lookSensitivity", &FirstPersonWalker::lookSensitivity);
    s.field("minPitch", &FirstPersonWalker::minPitch).field("maxPitch", &FirstPersonWalker::maxPitch);
    s.field("runKey", &FirstPersonWalker::runKey).field("readInput", &FirstPersonWalker::readInput);
    // Added to the axes while readInput is on, and the only source of movement while it is off.
    s.field("moveX", &FirstPersonWalker::moveX).field("moveZ", &FirstPersonWalker::moveZ);
    s.field("run", &FirstPersonWalker::run).field("motor", &FirstPersonWalker::motor);
    s.field("bobAmount", &FirstPersonWalker::bobAmount).field("bobStride", &FirstPersonWalker::bobStride);
    s.field("fovKick", &FirstPersonWalker::fovKick).field("fovKickRate", &FirstPersonWalker::fovKickRate);
    s.field("stepLength", &FirstPersonWalker::stepLength).field("footstepSound", &FirstPersonWalker::footstepSound);
    s.field("jumpSound", &FirstPersonWalker::jumpSound).field("landSound", &FirstPersonWalker::landSound);
    s.op("Jump", &FirstPersonWalker::Jump);
    s.op("grounded", &FirstPersonWalker::grounded);
    // Offered as a call on the getter, so a script can read the bob but cannot write it.
    s.op("bobOffset", &FirstPersonWalker::bobOffset);
}

namespace {

void describeShake(Schema<CameraShake>& s) {
    enabledField(s);
    s.field("decay", &CameraShake::decay).field("maxOffset", &CameraShake::maxOffset);
    s.field("maxAngle", &CameraShake::maxAngle).field("frequency", &CameraShake::frequency);
    s.op("addStress", &CameraShake::addStress);
    s.op("stress", &CameraShake::stress);
}

void describeDamage(Schema<MeshDamage>& s) {
    enabledField(s);
    // Writing damage as a field changes the number alone. The collider takes it up at the start
    // callback or at the next AddDamage or Repair, which also clamp it to 0..1; an AddDamage of 0
    // is enough.
    s.field("damage", &MeshDamage::damage).field("dentDepth", &MeshDamage::dentDepth);
    s.op("Repair", &MeshDamage::Repair);
    s.op("AddDamage", &MeshDamage::addDamage);
}

// The refresher holds no settings of its own, so the call is all there is to list.
void describeRefresher(Schema<MeshColliderRefresher>& s) { s.op("Refresh", &MeshColliderRefresher::Refresh); }

void describeMinimap(Schema<Minimap>& s) {
    enabledField(s);
    s.field("target", &Minimap::target).field("height", &Minimap::height);
    s.field("range", &Minimap::range).field("rotateWithTarget", &Minimap::rotateWithTarget);
    // Clearing the target also lifts the range limit: markers() then returns every marker in the
    // world, and the map object stops moving.
    s.op("Clear", &Minimap::Clear);
}

// A marker derives from Component and not from Behaviour, so the enabled helper is not applied to
// it.
void describeMarker(Schema<MinimapMarker>& s) {
    s.field("color", &MinimapMarker::color).field("icon", &MinimapMarker::icon);
}

void describeOutline(Schema<OutlineEffect>& s) {
    enabledField(s);
    s.field("width", &OutlineEffect::width).field("color", &OutlineEffect::color);
}

// The constant exists for its initialiser: the lambda runs during static initialisation and
// registers the types as a side effect. Reflection must therefore be usable that early, and the
// linker must keep this object file for the types to be known.
const bool registered = [] {
    Reflection::registerComponent<VehicleController>("VehicleController", &describeVehicle);
    Reflection::registerComponent<VehicleCameraRig>("VehicleCameraRig", &describeRig);
    // The string equals what the class returns from typeName(); keep the two the same when
    // renaming. A new package needs a line in this list as well as a describe function.
    Reflection::registerComponent<ThirdPersonCharacter>("ThirdPersonCharacter", &describeCharacter);
    Reflection::registerComponent<OrbitCamera>("OrbitCamera", &describeOrbit);
    Reflection::registerComponent<FirstPersonWalker>("FirstPersonWalker", &FirstPersonWalker::describe);
    Reflection::registerComponent<CameraShake>("CameraShake", &describeShake);
    Reflection::registerComponent<MeshDamage>("MeshDamage", &describeDamage);
    Reflection::registerComponent<MeshColliderRefresher>("MeshColliderRefresher", &describeRefresher);
    Reflection::registerComponent<Minimap>("Minimap", &describeMinimap);
    Reflection::registerComponent<MinimapMarker>("MinimapMarker", &describeMarker);
    Reflection::registerComponent<OutlineEffect>("OutlineEffect", &describeOutline);
    return true;
}();

}  // namespace
}  // namespace plat
