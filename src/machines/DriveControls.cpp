/*
 * Forwards button holds to the vehicle the player drives at the moment of the call. The vehicle is
 * looked up each time and not kept, so a change of vehicle needs no rewiring. A press with no
 * active vehicle is dropped, not stored for the next one.
 */
#include "machines/DriveControls.h"

#include "platform/packages/VehicleController.h"

namespace game {

using plat::VehicleController;

void DriveControls::Accelerate(bool held) {
    if (auto* v = VehicleController::activePlayer()) v->setAccelerateHeld(held);
}
void DriveControls::Reverse(bool held) {
    if (auto* v = VehicleController::activePlayer()) v->setReverseHeld(held);
}
void DriveControls::Left(bool held) {
    if (auto* v = VehicleController::activePlayer()) v->setLeftHeld(held);
}
void DriveControls::Right(bool held) {
    if (auto* v = VehicleController::activePlayer()) v->setRightHeld(held);
}

void DriveControls::Brake(bool held) {
    if (auto* v = VehicleController::activePlayer()) v->setBrakeHeld(held);
}

// HUD data names these operations by string, so a renamed one must be changed there too.
void DriveControls::describe(plat::Schema<DriveControls>& s) {
    s.staticOp("Accelerate", &DriveControls::Accelerate);
    s.staticOp("Reverse", &DriveControls::Reverse);
    s.staticOp("Left", &DriveControls::Left);
    s.staticOp("Right", &DriveControls::Right);
    s.staticOp("Brake", &DriveControls::Brake);
}

GB_STATIC_CLASS(DriveControls);

}  // namespace game
