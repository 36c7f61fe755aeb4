#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/ui/Image.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"
#include "play/ParkZone.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// A car with two park zones, the bar rule of VehicleTrigger (0.2 per second).
// At a full "meetPoint" the car stops, the meeting point goes out, the
// workers appear, the car controls go and the radar tracks the final
// position; at a full "park" the car stops, this component disables itself,
// the workers appear and the level completes.
class CarScript : public plat::Behaviour {
public:
    plat::Ref<plat::Image> filler;
    bool ispark = false;
    plat::Ref<plat::SceneObject> WorkerData, FinalPosition;

    static void describe(plat::Schema<CarScript>& s);
    std::string typeName() const override { return "CarScript"; }

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerStay(plat::Collider& other) override;
    void onTriggerExit(plat::Collider& other) override;

private:
    ParkZone zone_{0.2f};
};

}  // namespace game
