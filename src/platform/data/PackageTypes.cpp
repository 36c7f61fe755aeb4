// Reflection of the platform packages for scene files, bindings and play scripts.
#include "platform/core/Reflection.h"
#include "platform/packages/VehicleController.h"

namespace plat {
namespace {

void describeVehicle(Schema<VehicleController>& s) {
    // The casts name the exact signature and class. They select one overload if there are several,
    // and turn a pointer to an inherited member into one of VehicleController.
    s.property("enabled", static_cast<bool (VehicleController::*)() const>(&VehicleController::enabled),
               static_cast<void (VehicleController::*)(bool)>(&VehicleController::setEnabled));
    s.field("maxMotorTorque", &VehicleController::maxMotorTorque);
    s.field("maxBrakeTorque", &VehicleController::maxBrakeTorque);
    s.field("maxSteerAngle", &VehicleController::maxSteerAngle);
    s.field("allWheelDrive", &VehicleController::allWheelDrive);
    s.field("isPlayer", &VehicleController::isPlayer);
    s.field("readAxes", &VehicleController::readAxes);
    // Bound directly to the member, as are steer and brake, so a write here runs no setter. The
    // hold controls below go through methods instead.
    s.field("throttle", &VehicleController::throttle);
    s.field("steer", &VehicleController::steer);
    s.field("brake", &VehicleController::brake);
    s.property("position", &VehicleController::position, &VehicleController::setPosition);
    s.op("speed", &VehicleController::speed);
    // On-screen hold controls: pressed true, released false.
    s.op("Accelerate", &VehicleController::setAccelerateHeld);
    // The string is the name that outside callers use; renaming the C++ method leaves it valid,
    // while changing the string breaks them.
    s.op("Reverse", &VehicleController::setReverseHeld);
    s.op("Left", &VehicleController::setLeftHeld);
    s.op("Right", &VehicleController::setRightHeld);
    s.op("Brake", &VehicleController::setBrakeHeld);
}

// The lambda runs while static objects are initialized; its result only gives the constant a
// value.
const bool registered = [] {
    Reflection::registerComponent<VehicleController>("VehicleController", &describeVehicle);
    return true;
}();

}  // namespace
}  // namespace plat
