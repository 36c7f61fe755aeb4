#pragma once
#include "platform/core/Handle.h"
#include "platform/physics/WheelCollider.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/SceneObject.h"

namespace game {

// One wheel pair of a directly driven car: the two wheel colliders, the
// objects that show them, and whether the pair drives, steers, or steers the
// other way.
struct Dot_Truck {
    plat::Ref<plat::WheelCollider> leftWheel, rightWheel;
    plat::Ref<plat::SceneObject> leftWheelMesh, rightWheelMesh;
    bool motor = false;
    bool steering = false;
    bool reverseTurn = false;

    static void describe(plat::Schema<Dot_Truck>& s) {
        s.field("leftWheel", &Dot_Truck::leftWheel);
        s.field("rightWheel", &Dot_Truck::rightWheel);
        s.field("leftWheelMesh", &Dot_Truck::leftWheelMesh);
        s.field("rightWheelMesh", &Dot_Truck::rightWheelMesh);
        s.field("motor", &Dot_Truck::motor);
        s.field("steering", &Dot_Truck::steering);
        s.field("reverseTurn", &Dot_Truck::reverseTurn);
    }
};

}  // namespace game
