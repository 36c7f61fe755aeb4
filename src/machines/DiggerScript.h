#pragma once
#include "machines/ParkingMachine.h"
#include "platform/core/ProcessStatic.h"
#include "platform/world/Transform.h"

namespace game {

// The digger: slider 8 pitches the boom (30 degrees per second within
// [bmin, bmax]), slider 9 the bucket (50 degrees per second within
// [min, max]); a positive number lowers the pitch. Parking fixes it on the
// spot; a "diggerComplete" volume completes the level once.
class DiggerScript : public ParkingMachine {
public:
    static inline plat::ProcessStatic<plat::Keep<DiggerScript>> instance;

    plat::Ref<plat::Transform> truckBackSide;  // the boom
    plat::Ref<plat::Transform> TruckGate;      // the bucket
    bool isdiggerComplete = false;
    float min = 0, max = 0;                      // bucket limits, signed degrees
    float bmin = 0, bmax = 0;                    // boom limits, signed degrees
    plat::Ref<plat::SceneObject> sandParticles;  // carried for the sand spots

    DiggerScript() : ParkingMachine(ParkingRows::DiggerScript) {}

    static void describe(plat::Schema<DiggerScript>& s);
    std::string typeName() const override { return "DiggerScript"; }

protected:
    void beforeStart() override;
    void moveJoints(float dt) override;
    void parkAtFull(plat::Collider& park) override;
    void onTriggerStay(plat::Collider& other) override;
};

}  // namespace game
