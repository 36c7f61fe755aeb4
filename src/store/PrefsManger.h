/*
 * Gives named integer access to a small set of game values: the current and locked level, the
 * level mode, the from-gameplay value and a pro status for each of thirteen vehicles. Callers use
 * a static set/get pair and need no instance. SetVehicleStatus is the way in for code that holds a
 * vehicle index instead of a vehicle name. The class still derives from Behaviour and has a
 * describe, so it can also be handled as a component type.
 */
#pragma once
#include "platform/world/Behaviour.h"

namespace plat {
// A forward declaration is enough because describe takes the schema by reference; the code that
// defines describe needs the full template.
template <class T>
class Schema;
}  // namespace plat

namespace game {

// Fixed-key accessors, chiefly the pro-vehicle flags. All operations are
// static; the component itself does nothing.
class PrefsManger : public plat::Behaviour {
public:
    static void describe(plat::Schema<PrefsManger>& s);

    // The string is the key, not the constant's name, and the two differ for these first three.
    // Changing a string would leave a value written under the old one unread.
    static constexpr const char* CurrentLevel = "TrainCurrentLevel";
    static constexpr const char* LockedLevel = "TrainLockedLevel";
    static constexpr const char* LevelMode = "TrainCurrentMode";
    static constexpr const char* BackFromGamePlay = "BackFromGamePlay";
    // Key numbers start at 1 while SetVehicleStatus counts from 0, and there are fourteen keys for
    // thirteen status pairs, so a key does not follow from an index by itself.
    static constexpr const char* Vehicle1Pro = "Vehicle1Pro";
    static constexpr const char* Vehicle2Pro = "Vehicle2Pro";
    static constexpr const char* Vehicle3Pro = "Vehicle3Pro";
    static constexpr const char* Vehicle4Pro = "Vehicle4Pro";
    static constexpr const char* Vehicle5Pro = "Vehicle5Pro";
    static constexpr const char* Vehicle6Pro = "Vehicle6Pro";
    static constexpr const char* Vehicle7Pro = "Vehicle7Pro";
    static constexpr const char* Vehicle8Pro = "Vehicle8Pro";
    static constexpr const char* Vehicle9Pro = "Vehicle9Pro";
    static constexpr const char* Vehicle10Pro = "Vehicle10Pro";
    static constexpr const char* Vehicle11Pro = "Vehicle11Pro";
    static constexpr const char* Vehicle12Pro = "Vehicle12Pro";
    static constexpr const char* Vehicle13Pro = "Vehicle13Pro";
    static constexpr const char* Vehicle14Pro = "Vehicle14Pro";

    void SetStatus() {}

    static void SetCurrentLevel(int value);
    static int GetCurrentLevel();
    static void SetLockedLevel(int value);
    static int GetLockedLevel();
    static void SetLevelMode(int value);
    static int GetLevelMode();
    static void SetFromGamePlay(int value);
    static int GetFromGamePlay();

    // The names are not uniform: several getters drop "Pro" (GetForkLifterStatus) and so does one
    // setter (SetBlowerTrucckStatus), so swapping Set for Get does not always give the partner.
    static void SetCraneProStatus(int value);
    static int GetCraneProStatus();
    static void SetBlowerTrucckStatus(int value);
    static int GetBlowerTruckProStatus();
    static void SetDumpTruckGandaProStatus(int value);
    static int GetDumpTruckGandaProStatus();
    static void SetRollerProStatus(int value);
    static int GetRollerProStatus();
    static void SetConcreateMachineProStatus(int value);
    static int GetConcreateMachineProStatus();
    static void SetSandThrowerProStatus(int value);
    static int GetSandThrowerProStatus();
    static void SetForkLifterProStatus(int value);
    static int GetForkLifterStatus();
    static void SetNoseCraneProStatus(int value);
    static int GetNoseCraneStatus();
    static void SetCutterProStatus(int value);
    static int GetCutterStatus();
    static void SetHukCraneProStatus(int value);
    static int GetHukCraneStatus();
    static void SetPourCraneProStatus(int value);
    static int GetPourCraneStatus();
    static void SetTransportTruckProStatus(int value);
    static int GetTransportTruckStatus();
    static void SetBladeBlowerProStatus(int value);
    static int GetBladeBlowerStatus();

    // Writes `value` through the setter of the vehicle index; outside 0..12 writes nothing.
    static void SetVehicleStatus(int currentVehicle, int value);

    std::string typeName() const override { return "PrefsManger"; }
};

}  // namespace game
