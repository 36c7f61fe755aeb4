#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Handle.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"
#include "play/VehicleType1.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// A level's vehicle slot: child 0 is the standard model, child 1 the pro
// model. At the first frame it switches on the pro model when that vehicle is
// owned and the garage started the pro version, else the standard one.
class ProSelectionFinalizer1 : public plat::Behaviour {
public:
    static void describe(plat::Schema<ProSelectionFinalizer1>& s);

    VehicleType1 vehicleType = VehicleType1::Truck;
    plat::Ref<plat::SceneObject> Vehicle;
    // A drivable vehicle that the minimap follows.
    bool isVehicle = true;

    void ActiveVehiclenew();
    void checkStatus(int num);
    // After the in-level vehicle video: switch models again.
    void ActiveNextVehicle();

    std::string typeName() const override { return "ProSelectionFinalizer1"; }

protected:
    void onStart() override;
    // Listens to GamePlayScript::OnProWatchVideoVehicle while enabled.
    void onEnable() override;
    void onDisable() override;

private:
    std::uint64_t listening_ = 0;
};

}  // namespace game
