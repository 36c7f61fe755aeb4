/*
 * Records the pose of the active player vehicle whenever that vehicle changes, and puts it back on
 * request. One vehicle and pose are held at a time, and ResetVehicle acts only while that same
 * vehicle is active.
 */
#include "play/VehicleReset.h"

#include "platform/core/Log.h"
#include "platform/packages/VehicleController.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/SceneObject.h"

namespace game {
using namespace plat;

void VehicleReset::onUpdate() {
    VehicleController* v = VehicleController::activePlayer();
    // Returning for a vehicle already seen keeps its start pose from being overwritten as it
    // drives.
    if (!v || v == seen_.tryGet()) return;
    // A vehicle taken over later (a second machine of the level) keeps its own start.
    seen_ = Ref<VehicleController>(*v);
    startPosition_ = v->transform().position();
    startRotation_ = v->transform().rotation();
}

void VehicleReset::ResetVehicle() {
    VehicleController* v = VehicleController::activePlayer();
    if (!v || v != seen_.tryGet()) {
        log("ResetVehicle: no vehicle to put back");
        return;
    }
    auto* body = v->object().get<RigidBody>();
    if (body && body->kinematic()) return;  // set down by its task: it stays
    if (body) {
        body->setPosition(startPosition_);
        body->setRotation(startRotation_);
        // Without clearing both velocities the vehicle would carry its old motion on from the
        // start pose.
        body->setVelocity({});
        body->setAngularVelocity({});
    } else {
        v->transform().setPosition(startPosition_);
        v->transform().setRotation(startRotation_);
    }
}

void VehicleReset::describe(Schema<VehicleReset>& s) { s.op("ResetVehicle", &VehicleReset::ResetVehicle); }
GB_COMPONENT(VehicleReset);

}  // namespace game
