#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/ui/Image.h"
#include "platform/world/Behaviour.h"
#include "play/ParkZone.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// The park zone of a driven vehicle: the parking bar (GamePlayScript.filler,
// taken at the first frame) rises 0.2 per second while the vehicle stays in
// a "park" volume and drains at that rate otherwise. In the first stay with a
// full bar the vehicle stops (kinematic), the "park" object goes out, the bar
// empties, this component disables itself and the level completes.
class VehicleTrigger : public plat::Behaviour {
public:
    plat::Ref<plat::Image> filler;
    bool ispark = false;

    static void describe(plat::Schema<VehicleTrigger>& s);
    std::string typeName() const override { return "VehicleTrigger"; }

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerStay(plat::Collider& other) override;
    void onTriggerExit(plat::Collider& other) override;

private:
    ParkZone zone_{0.2f};
};

}  // namespace game
