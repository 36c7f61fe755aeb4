/*
 * Answers which vehicle a level is played with and starts the gameplay scene. GetVehicleType looks
 * the level up in its mode's table and stores the index in Selection::PreviousNum, which serves as
 * both the result and the fallback for the next call. CrossClicked leads to LoadNextScene through
 * a delayed call.
 */
#include "frontend/ProController.h"

#include "platform/reflect/Reflection.h"
#include "platform/world/Scene.h"
#include "platform/world/World.h"
#include "store/Selection.h"

namespace game {
using namespace plat;

void ProController::onCreate() {
    if (*Instance && (*Instance).get() != this) return;
    Instance = Keep<ProController>(*this);
    keepAcrossLoads(object());
}

int ProController::GetVehicleType(int levelNum, const std::string& modeType) {
    List<LevelType>* table = nullptr;
    if (modeType == "FirstMode")
        table = &levelTypeFirstMode;
    else if (modeType == "SecondMode")
        table = &levelTypeSecondMode;
    else if (modeType == "ThirdMode")
        table = &levelTypeThirdMode;
    // An unknown mode name returns here before levelNum is used.
    if (!table) return Selection::PreviousNum;
    // Levels count from 1, so level 1 reads entry 0, and levelNum has to lie between 1 and the
    // table's size.
    VehicleType t = (*table)[levelNum - 1].vehicleTypes;
    // After a Digger level PreviousNum is 3. A towercrane level then leaves it alone and returns
    // 3, not 12, so the result depends on the order of calls.
    if (t != VehicleType::towercrane) Selection::PreviousNum = static_cast<int>(t);
    return Selection::PreviousNum;
}

void ProController::CrossClicked() {
    // In any other active scene the click does nothing. Here gameplay follows after 3 seconds.
    if (Scenes::activeName() == "LevelSelection") callLater(&ProController::LoadNextScene, 3.f, "LoadNextScene");
}

void ProController::LoadNextScene() { Scenes::load("GamePlay"); }

// --- reflection ---
static const bool vehicleTypeNames = registerEnum<VehicleType>({
    {"Truck", VehicleType::Truck},
    {"Crane", VehicleType::Crane},
    {"ForkLifter", VehicleType::ForkLifter},
    {"Digger", VehicleType::Digger},
    {"TransPortTruck", VehicleType::TransPortTruck},
    {"RoadRoller", VehicleType::RoadRoller},
    {"ConcreteMahine", VehicleType::ConcreteMahine},
    {"Pourcrane", VehicleType::Pourcrane},
    {"Hukcrane", VehicleType::Hukcrane},
    {"RoadConcreteMachine", VehicleType::RoadConcreteMachine},
    {"sandThrower", VehicleType::sandThrower},
    {"NewTransPortTruck", VehicleType::NewTransPortTruck},
    {"towercrane", VehicleType::towercrane},
});

void LevelType::describe(Schema<LevelType>& s) { s.field("vehicleTypes", &LevelType::vehicleTypes); }

void ProController::describe(Schema<ProController>& s) {
    s.staticField("Instance", &Instance);
    // The value lives in Selection and is exposed here under this class's name.
    s.staticField("PreviousNum", &Selection::PreviousNum);
    s.field("levelTypeFirstMode", &ProController::levelTypeFirstMode);
    s.field("levelTypeSecondMode", &ProController::levelTypeSecondMode);
    s.field("levelTypeThirdMode", &ProController::levelTypeThirdMode);
    // GetVehicleType takes two arguments, so it is called from code only.
    s.op("CrossClicked", &ProController::CrossClicked);
    s.op("LoadNextScene", &ProController::LoadNextScene);
}
GB_COMPONENT(ProController);

}  // namespace game
