/*
 * Clones the selected vehicle into the scene at creation, then counts loaded vehicles through
 * ShowText until the second one completes the game. onCreate settles which manager the static
 * instance holds before it places the clone. onStart points objText at the objective panel's text
 * when there is a panel; ShowText writes there and schedules ClearText to wipe it.
 */
#include "play/VehicleManagerScript.h"

#include "platform/core/Log.h"
#include "platform/reflect/Reflection.h"
#include "play/GamePlayScript.h"
#include "play/LevelsHandlerScript.h"
#include "play/ObjectivePanelScript.h"
#include "play/ProSelectionFinalizer1.h"
#include "store/Selection.h"

namespace game {
using namespace plat;

namespace {
constexpr int kCarsToLoad = 2;
constexpr float kMessageTime = 2.f;  // seconds
}  // namespace

void VehicleManagerScript::onCreate() {
    const auto& live = *instance;
    if (!live || !ParkingPositions.empty() || live->ParkingPositions.empty())
        instance = Keep<VehicleManagerScript>(*this);
    // Runs whether or not the claim above was made, so a manager that leaves the slot to another
    // still places its vehicle.
    placeVehicle();
}

void VehicleManagerScript::placeVehicle() {
    if (Vehicles.empty()) return;
    int index = *Selection::PreviousNum;
    const Template& t = Vehicles[index];

    const Transform* at = VehiclePoint.tryGet();
    if (!at) {
        const auto& level = *LevelsHandlerScript::_Level;
        if (level) at = level->transform().find("Start");
    }
    if (!at) at = &transform();

    SceneObject& clone = instantiate(t, at->position(), at->rotation());
    vehicle = Ref<SceneObject>(clone);
    if (!clone.get<ProSelectionFinalizer1>()) {
        // The finalizer switches one model on; both start off.
        for (int i = 0; i < clone.transform().childCount() && i < 2; ++i)
            clone.transform().child(i).object().setActive(false);
        auto& finalizer = clone.add<ProSelectionFinalizer1>();
        // The index is cast straight to the enum, so entry 3 becomes Digger: for prefabs without a
        // finalizer, Vehicles must keep the order of VehicleType1.
        finalizer.vehicleType = static_cast<VehicleType1>(index);
    }
}

void VehicleManagerScript::onStart() {
    if (const auto& panel = *ObjectivePanelScript::instance) objText = panel->ObjectiveText;
}

void VehicleManagerScript::ShowText() {
    int m = materialCount;
    materialCount = m + 1;
    // m is the count before this call, so just the first loaded car switches the position on; the
    // list needs an entry by then.
    if (m == 0) ParkingPositions[0]->setActive(true);
    // The first call takes the count from 0 to 1 and shows the message; the second makes it 2 and
    // goes on to completion.
    if (materialCount != kCarsToLoad) {
        objText->text = "Load another Vehicle";
        callLater(&VehicleManagerScript::ClearText, kMessageTime, "ClearText");
        return;
    }
    log("Completed...");
    (*GamePlayScript::instance)->ShowGameComplete();
}

void VehicleManagerScript::ClearText() { objText->text.clear(); }

void VehicleManagerScript::describe(Schema<VehicleManagerScript>& s) {
    s.staticField("instance", &VehicleManagerScript::instance);
    s.field("ParkingPositions", &VehicleManagerScript::ParkingPositions);
    s.field("objText", &VehicleManagerScript::objText);
    s.field("materialCount", &VehicleManagerScript::materialCount);
    s.field("Vehicles", &VehicleManagerScript::Vehicles);
    s.field("VehiclePoint", &VehicleManagerScript::VehiclePoint);
    s.field("vehicle", &VehicleManagerScript::vehicle);
    s.op("ShowText", &VehicleManagerScript::ShowText);
    s.op("ClearText", &VehicleManagerScript::ClearText);
}
GB_COMPONENT(VehicleManagerScript);

}  // namespace game
