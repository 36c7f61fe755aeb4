#pragma once
#include "platform/core/Handle.h"
#include "platform/reflect/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"
#include "play/ParkZone.h"

namespace plat {
class Collider;
}

namespace game {

class GamePlayScript;

// What sets one parking machine apart from another: how fast its bar moves,
// which HUD bar it drives and which control set it shows at its first frame.
struct ParkingRow {
    float rate;                                              // bar units per second
    plat::Ref<plat::Image> GamePlayScript::*bar;             // the bar taken at the first frame
    plat::Ref<plat::SceneObject> GamePlayScript::*controls;  // nullptr: leaves the controls alone
};

// One row per machine; the action at full is each class's own.
namespace ParkingRows {
extern const ParkingRow TuckScript;
extern const ParkingRow TuckScript1;
extern const ParkingRow TransporterTuckScript;
extern const ParkingRow ForkLifterPro;
extern const ParkingRow DiggerScript;
}  // namespace ParkingRows

// A driven machine with a parking task: its bar rises while it stays in a
// "park" volume and drains at the same rate once it left; the first physics
// step that finds it parked with the bar at exactly 1 runs parkAtFull. Each
// frame the subclass moves its working joints from the shared slider numbers.
class ParkingMachine : public plat::Behaviour {
public:
    plat::Ref<plat::Image> filler;
    ParkZone zone;  // zone.ispark: the machine stays in a "park" volume

    // The shared slider number `index` (1..13), 0 while the slider panel is not loaded.
    static float sliderNumber(int index);

    static void describe(plat::Schema<ParkingMachine>& s);

protected:
    explicit ParkingMachine(const ParkingRow& row) : zone(row.rate), row_(row) {}

    // First frame, before the controls are swapped and the bar is taken.
    virtual void beforeStart() {}
    // Every frame after the bar moved; dt in seconds.
    virtual void moveJoints(float /*dt*/) {}
    // The machine stayed in `park` while the bar read 1.
    virtual void parkAtFull(plat::Collider& park) = 0;

    // The machine takes the park volume's position and rotation.
    void snapTo(plat::Transform& park);
    // Its rigid body stops being moved by the simulation.
    void makeKinematic();
    // The hint hand for the truck controls, run on this machine, then the hint volume goes.
    void showTruckHand(plat::Collider& hint);

    void onStart() override;
    void onUpdate() override;
    void onTriggerStay(plat::Collider& other) override;
    void onTriggerExit(plat::Collider& other) override;

private:
    bool parked() const { return zone.ispark; }
    void setParked(bool on) { zone.ispark = on; }
    const ParkingRow& row_;
};

}  // namespace game
