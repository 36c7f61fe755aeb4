/*
 * Reads the axes once per frame and applies the same steering, motor and brake values across the
 * wheel pairs, according to each pair's flags.
 */
#include "hero/CarController.h"

#include <cmath>

#include "platform/input/Input.h"
#include "platform/reflect/Reflection.h"
#include "play/Describe.h"

namespace game {
using namespace plat;

namespace {
// Copies the collider's simulated pose, which includes suspension travel, steering and spin, to
// the visible wheel.
void showWheel(WheelCollider& wheel, SceneObject& mesh) {
    Vec3 p;
    Quat q;
    wheel.worldPose(p, q);
    mesh.transform().setPosition(p);
    mesh.transform().setRotation(q);
}
}  // namespace

void CarController::onUpdate() {
    float steer = maxSteeringAngle * Input::getAxis("Horizontal");
    float motor = 0, brake = 0;
    // Either direction of the axis brakes, and tiny values are ignored. Motor torque stays 0
    // meanwhile, so the engine does not fight the brake.
    if (std::fabs(Input::getAxis("Jump")) > 0.001f)
        brake = maxMotorTorque;
    else
        motor = maxMotorTorque * Input::getAxis("Vertical");
    for (Dot_Truck& pair : truck_Infos) {
        if (pair.steering) {
            // At full input and 30 degrees, a reverseTurn pair gets -30.
            float a = pair.reverseTurn ? -steer : steer;
            pair.leftWheel->steerAngle = a;
            pair.rightWheel->steerAngle = a;
        }
        if (pair.motor) {
            pair.leftWheel->motorTorque = motor;
            pair.rightWheel->motorTorque = motor;
        }
        // Written every frame, zero included, so releasing the brake frees the wheels.
        pair.leftWheel->brakeTorque = brake;
        pair.rightWheel->brakeTorque = brake;
        showWheel(*pair.leftWheel, *pair.leftWheelMesh);
        showWheel(*pair.rightWheel, *pair.rightWheelMesh);
    }
}

void CarController::describe(Schema<CarController>& s) {
    GB_FIELD(s, truck_Infos);
    GB_FIELD(s, maxMotorTorque);
    GB_FIELD(s, maxSteeringAngle);
}
GB_COMPONENT(CarController);

}  // namespace game
