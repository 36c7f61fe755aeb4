/*
 * Stores progress values and the pro status of vehicles as integers in Settings, one key per
 * value. Each setter shares its key constant with one getter, and SetVehicleStatus reaches the
 * vehicle setters by index through a table. Nothing is cached here, so a getter returns what
 * Settings holds at the time of the call. Changing which key a pair uses cuts it off from values
 * already saved.
 */
#include "store/PrefsManger.h"

#include "platform/reflect/Reflection.h"
#include "platform/services/Settings.h"

namespace game {
using plat::Settings::getInt;
using plat::Settings::setInt;

// CurrentLevel is the name of the key, not the level itself. The value is stored as given, with no
// range check, and the same goes for the other setters.
void PrefsManger::SetCurrentLevel(int value) { setInt(CurrentLevel, value); }
// The second argument is what comes back while nothing is stored, so without a save the current
// level, the locked level and the mode read as 1.
int PrefsManger::GetCurrentLevel() { return getInt(CurrentLevel, 1); }
void PrefsManger::SetLockedLevel(int value) { setInt(LockedLevel, value); }
int PrefsManger::GetLockedLevel() { return getInt(LockedLevel, 1); }
void PrefsManger::SetLevelMode(int value) { setInt(LevelMode, value); }
int PrefsManger::GetLevelMode() { return getInt(LevelMode, 1); }
void PrefsManger::SetFromGamePlay(int value) { setInt(BackFromGamePlay, value); }
// Defaults to 0, unlike the three getters above.
int PrefsManger::GetFromGamePlay() { return getInt(BackFromGamePlay, 0); }

// From here on, the number in a key is not the index that SetVehicleStatus takes: Vehicle1Pro is
// index 0. These getters pass no default of their own and rely on the one in getInt.
void PrefsManger::SetCraneProStatus(int value) { setInt(Vehicle1Pro, value); }
int PrefsManger::GetCraneProStatus() { return getInt(Vehicle1Pro); }
// Match setters and getters by key rather than by name: this one and GetBlowerTruckProStatus both
// use Vehicle2Pro.
void PrefsManger::SetBlowerTrucckStatus(int value) { setInt(Vehicle2Pro, value); }
int PrefsManger::GetBlowerTruckProStatus() { return getInt(Vehicle2Pro); }
void PrefsManger::SetDumpTruckGandaProStatus(int value) { setInt(Vehicle3Pro, value); }
int PrefsManger::GetDumpTruckGandaProStatus() { return getInt(Vehicle3Pro); }
void PrefsManger::SetRollerProStatus(int value) { setInt(Vehicle4Pro, value); }
int PrefsManger::GetRollerProStatus() { return getInt(Vehicle4Pro); }
void PrefsManger::SetConcreateMachineProStatus(int value) { setInt(Vehicle5Pro, value); }
int PrefsManger::GetConcreateMachineProStatus() { return getInt(Vehicle5Pro); }
void PrefsManger::SetSandThrowerProStatus(int value) { setInt(Vehicle6Pro, value); }
int PrefsManger::GetSandThrowerProStatus() { return getInt(Vehicle6Pro); }
// Index 11 in the table, not 6 as the key number might suggest; index 6 leads to
// SetNoseCraneProStatus.
void PrefsManger::SetForkLifterProStatus(int value) { setInt(Vehicle7Pro, value); }
int PrefsManger::GetForkLifterStatus() { return getInt(Vehicle7Pro); }
void PrefsManger::SetNoseCraneProStatus(int value) { setInt(Vehicle8Pro, value); }
int PrefsManger::GetNoseCraneStatus() { return getInt(Vehicle8Pro); }
void PrefsManger::SetCutterProStatus(int value) { setInt(Vehicle9Pro, value); }
int PrefsManger::GetCutterStatus() { return getInt(Vehicle9Pro); }
// The key number steps from 9 to 11 here, and this pair is index 10 in the table.
void PrefsManger::SetHukCraneProStatus(int value) { setInt(Vehicle11Pro, value); }
int PrefsManger::GetHukCraneStatus() { return getInt(Vehicle11Pro); }
void PrefsManger::SetPourCraneProStatus(int value) { setInt(Vehicle12Pro, value); }
int PrefsManger::GetPourCraneStatus() { return getInt(Vehicle12Pro); }
void PrefsManger::SetTransportTruckProStatus(int value) { setInt(Vehicle13Pro, value); }
int PrefsManger::GetTransportTruckStatus() { return getInt(Vehicle13Pro); }
// The highest key number sits at index 9, while the last index, 12, belongs to Vehicle13Pro, so an
// index cannot be worked out from a key number.
void PrefsManger::SetBladeBlowerProStatus(int value) { setInt(Vehicle14Pro, value); }
int PrefsManger::GetBladeBlowerStatus() { return getInt(Vehicle14Pro); }

// Calls the setter at the given index: SetVehicleStatus(8, 1) runs SetPourCraneProStatus(1), which
// stores 1 under Vehicle12Pro. Add a new vehicle at the end, since inserting a row shifts the
// later ones and sends their statuses to other keys. The order is not that of VehicleType1 either:
// ForkLifter is 2 there, and its setter is at 11 here.
void PrefsManger::SetVehicleStatus(int currentVehicle, int value) {
    // Not monotonic from index 6 on, and nothing writes "Vehicle10Pro": saves rely on this table.
    static void (*const setters[])(int) = {
        SetCraneProStatus,             // 0  Vehicle1Pro
        SetBlowerTrucckStatus,         // 1  Vehicle2Pro
        SetDumpTruckGandaProStatus,    // 2  Vehicle3Pro
        SetRollerProStatus,            // 3  Vehicle4Pro
        SetConcreateMachineProStatus,  // 4  Vehicle5Pro
        SetSandThrowerProStatus,       // 5  Vehicle6Pro
        SetNoseCraneProStatus,         // 6  Vehicle8Pro
        SetCutterProStatus,            // 7  Vehicle9Pro
        SetPourCraneProStatus,         // 8  Vehicle12Pro
        SetBladeBlowerProStatus,       // 9  Vehicle14Pro
        SetHukCraneProStatus,          // 10 Vehicle11Pro
        SetForkLifterProStatus,        // 11 Vehicle7Pro
        SetTransportTruckProStatus,    // 12 Vehicle13Pro
    };
    // An index below 0 or above 12 is dropped without a report. The bound comes from the array, so
    // a new row widens the range by itself.
    if (currentVehicle < 0 || currentVehicle >= static_cast<int>(std::size(setters))) return;
    setters[currentVehicle](value);
}

}  // namespace game

// --- reflection ---
namespace game {
// Of the key constants, the four for progress are registered as fields; the vehicle keys are
// reached through their setter and getter ops.
void PrefsManger::describe(plat::Schema<PrefsManger>& s) {
    s.staticField("CurrentLevel", &CurrentLevel);
    s.staticField("LockedLevel", &LockedLevel);
    s.staticField("LevelMode", &LevelMode);
    s.staticField("BackFromGamePlay", &BackFromGamePlay);
    s.op("SetStatus", &PrefsManger::SetStatus);
    // The result of op takes a further op, so a setter and its getter share one statement.
    s.op("SetCurrentLevel", &SetCurrentLevel).op("GetCurrentLevel", &GetCurrentLevel);
    s.op("SetLockedLevel", &SetLockedLevel).op("GetLockedLevel", &GetLockedLevel);
    s.op("SetLevelMode", &SetLevelMode).op("GetLevelMode", &GetLevelMode);
    s.op("SetFromGamePlay", &SetFromGamePlay).op("GetFromGamePlay", &GetFromGamePlay);
    s.op("SetCraneProStatus", &SetCraneProStatus).op("GetCraneProStatus", &GetCraneProStatus);
    s.op("SetBlowerTrucckStatus", &SetBlowerTrucckStatus).op("GetBlowerTruckProStatus", &GetBlowerTruckProStatus);
    s.op("SetDumpTruckGandaProStatus", &SetDumpTruckGandaProStatus)
        .op("GetDumpTruckGandaProStatus", &GetDumpTruckGandaProStatus);
    s.op("SetRollerProStatus", &SetRollerProStatus).op("GetRollerProStatus", &GetRollerProStatus);
    s.op("SetConcreateMachineProStatus", &SetConcreateMachineProStatus)
        .op("GetConcreateMachineProStatus", &GetConcreateMachineProStatus);
    s.op("SetSandThrowerProStatus", &SetSandThrowerProStatus).op("GetSandThrowerProStatus", &GetSandThrowerProStatus);
    s.op("SetForkLifterProStatus", &SetForkLifterProStatus).op("GetForkLifterStatus", &GetForkLifterStatus);
    s.op("SetNoseCraneProStatus", &SetNoseCraneProStatus).op("GetNoseCraneStatus", &GetNoseCraneStatus);
    s.op("SetCutterProStatus", &SetCutterProStatus).op("GetCutterStatus", &GetCutterStatus);
    s.op("SetHukCraneProStatus", &SetHukCraneProStatus).op("GetHukCraneStatus", &GetHukCraneStatus);
    s.op("SetPourCraneProStatus", &SetPourCraneProStatus).op("GetPourCraneStatus", &GetPourCraneStatus);
    s.op("SetTransportTruckProStatus", &SetTransportTruckProStatus)
        .op("GetTransportTruckStatus", &GetTransportTruckStatus);
    s.op("SetBladeBlowerProStatus", &SetBladeBlowerProStatus).op("GetBladeBlowerStatus", &GetBladeBlowerStatus);
}
GB_COMPONENT(PrefsManger);
}  // namespace game
