/*
 * Chooses which of a slot's two child models is on and points the minimap at the vehicle. onStart
 * and the static GamePlayScript event both lead to ActiveVehiclenew, which hands the vehicle
 * type's number to checkStatus for every type but the sand thrower. The event listener exists from
 * onEnable to onDisable and goes through ActiveNextVehicle, which first clears the earlier choice.
 */
#include "play/ProSelectionFinalizer1.h"

#include "platform/packages/Minimap.h"
#include "platform/packages/VehicleController.h"
#include "platform/reflect/Reflection.h"
#include "platform/services/Settings.h"
#include "platform/world/Transform.h"
#include "platform/world/World.h"
#include "play/GamePlayScript.h"
#include "store/Selection.h"

namespace game {
using namespace plat;

void ProSelectionFinalizer1::onStart() { ActiveVehiclenew(); }

void ProSelectionFinalizer1::onEnable() {
    std::weak_ptr<Object> self = weak_from_this();
    // Captures a weak pointer, so the static event does not keep the slot alive; a slot that is
    // gone or destroyed is passed over.
    listening_ = GamePlayScript::OnProWatchVideoVehicle->add([self] {
        auto p = std::static_pointer_cast<ProSelectionFinalizer1>(self.lock());
        // Each slot is its own callback boundary: one broken slot leaves the others switching.
        if (p && !p->destroyed()) World::current().guard(p.get(), "ActiveNextVehicle", [&] { p->ActiveNextVehicle(); });
    });
}

void ProSelectionFinalizer1::onDisable() {
    if (listening_) GamePlayScript::OnProWatchVideoVehicle->remove(listening_);
    listening_ = 0;
}

void ProSelectionFinalizer1::ActiveVehiclenew() {
    // The sand thrower's slot keeps the model the scene has on.
    if (vehicleType == VehicleType1::sandThrower) {
        Vehicle = Ref<SceneObject>(transform().child(0).object());
        return;
    }
    checkStatus(static_cast<int>(vehicleType));
}

void ProSelectionFinalizer1::checkStatus(int num) {
    // Both the stored status and the isProVehicle flag must hold for the pro model. The key is
    // built from the enum's number, so 3 reads "Vehicle3Status"; renumbering VehicleType1 would
    // make slots read other keys.
    bool pro = Settings::getInt("Vehicle" + std::to_string(num) + "Status") == 1 && *Selection::isProVehicle;
    Vehicle = Ref<SceneObject>(transform().child(pro ? 1 : 0).object());
    Vehicle->setActive(true);
    // Slots that are not drivable stop here and leave the minimap as it is.
    if (!isVehicle) return;
    Minimap* map = findFirst<Minimap>();
    if (!map) return;
    map->Clear();
    // The model just switched on, before any other vehicle of the level.
    VehicleController* driven = Vehicle->getInChildren<VehicleController>();
    // A model without a controller beneath it falls back to whichever one the scene search finds;
    // with neither, the map is given no new target.
    if (!driven) driven = findFirst<VehicleController>();
    if (driven) map->follow(&driven->transform());
}

void ProSelectionFinalizer1::ActiveNextVehicle() {
    // Both models go off because the choice may differ from last time and checkStatus only
    // switches a model on, so the previous one would stay visible beside it.
    transform().child(0).object().setActive(false);
    transform().child(1).object().setActive(false);
    if (Minimap* map = findFirst<Minimap>()) map->Clear();
    ActiveVehiclenew();
}

// --- reflection ---
static const bool vehicleType1Names = registerEnum<VehicleType1>({
    {"Truck", VehicleType1::Truck},
    {"Crane", VehicleType1::Crane},
    {"ForkLifter", VehicleType1::ForkLifter},
    {"Digger", VehicleType1::Digger},
    {"TransPortTruck", VehicleType1::TransPortTruck},
    {"RoadRoller", VehicleType1::RoadRoller},
    {"ConcreteMahine", VehicleType1::ConcreteMahine},
    {"Pourcrane", VehicleType1::Pourcrane},
    {"Hukcrane", VehicleType1::Hukcrane},
    {"RoadConcreteMachine", VehicleType1::RoadConcreteMachine},
    {"sandThrower", VehicleType1::sandThrower},
    {"NewTransPortTruck", VehicleType1::NewTransPortTruck},
});

void ProSelectionFinalizer1::describe(Schema<ProSelectionFinalizer1>& s) {
    s.field("vehicleType", &ProSelectionFinalizer1::vehicleType);
    s.field("Vehicle", &ProSelectionFinalizer1::Vehicle);
    s.field("isVehicle", &ProSelectionFinalizer1::isVehicle);
    s.op("ActiveVehiclenew", &ProSelectionFinalizer1::ActiveVehiclenew);
    s.op("checkStatus", &ProSelectionFinalizer1::checkStatus);
    s.op("ActiveNextVehicle", &ProSelectionFinalizer1::ActiveNextVehicle);
}
GB_COMPONENT(ProSelectionFinalizer1);

}  // namespace game
