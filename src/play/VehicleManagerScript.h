#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/data/Template.h"
#include "platform/ui/Text.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// Puts the player's vehicle in place and counts the vehicles of the two-car
// loading task.
//
// Placement: when created, clones Vehicles[Selection::PreviousNum] (one
// prefab per vehicle index; child 0 the standard, child 1 the pro model) at
// VehiclePoint, else at the loaded level's child "Start", else at this
// object. The clone's ProSelectionFinalizer1 picks the model at its first
// frame; a prefab without one gets one for its vehicle index. An empty
// table places nothing (hero levels, levels that bring their own machine);
// an index beyond a non-empty table is a fault.
//
// Counting: ShowText() is called by VehiclePark for each loaded car. The
// static `instance` is claimed at creation, except that a manager without
// ParkingPositions never displaces a live one that has them (the level's
// loading manager keeps the count when the scene's placing manager is made
// after it).
class VehicleManagerScript : public plat::Behaviour {
public:
    static inline plat::ProcessStatic<plat::Keep<VehicleManagerScript>> instance;

    plat::List<plat::Ref<plat::SceneObject>> ParkingPositions;
    plat::Ref<plat::Text> objText;  // ObjectivePanelScript's ObjectiveText, taken at the first frame
    int materialCount = 0;          // vehicles loaded so far

    plat::List<plat::Template> Vehicles;  // index = vehicle index
    plat::Ref<plat::Transform> VehiclePoint;
    plat::Ref<plat::SceneObject> vehicle;  // the placed clone

    void ShowText();
    void ClearText();

    static void describe(plat::Schema<VehicleManagerScript>& s);
    std::string typeName() const override { return "VehicleManagerScript"; }

protected:
    void onCreate() override;
    void onStart() override;

private:
    void placeVehicle();
};

}  // namespace game
