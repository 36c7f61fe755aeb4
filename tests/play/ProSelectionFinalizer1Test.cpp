/*
 * Checks which of two child models, standard or pro, a vehicle slot switches on, and what follows
 * from that choice. The inputs are an ownership number in the settings and the static
 * Selection::isProVehicle; the slot acts on them in its first frame and again when the static
 * event OnProWatchVideoVehicle is raised. The chosen model is then read back through the active
 * flags, the slot's Vehicle reference and the minimap target.
 */
#include "play/ProSelectionFinalizer1.h"

#include <gtest/gtest.h>

#include "platform/packages/Minimap.h"
#include "platform/packages/VehicleController.h"
#include "platform/testing/Harness.h"
#include "play/GamePlayScript.h"
#include "store/Selection.h"

using namespace game;
using namespace plat;
using plat::testing::Harness;

namespace {

struct Slot {
    ProSelectionFinalizer1* slot;
    SceneObject* standard;
    SceneObject* pro;
};

// Both models start inactive, so one found active after a frame was switched on by the slot. They
// are created inside the spawn callback because they need the slot's transform as parent.
Slot makeSlot(Harness& h, VehicleType1 type) {
    Slot s{};
    s.slot = &h.spawn<ProSelectionFinalizer1>("Slot", [&](ProSelectionFinalizer1& f) {
        f.vehicleType = type;
        s.standard = &h.object("Standard", &f.transform());
        s.pro = &h.object("Pro", &f.transform());
        s.standard->setActive(false);
        s.pro->setActive(false);
    });
    return s;
}

TEST(ProSelectionFinalizer1Test, ProModelOnlyWhenOwnedAndStartedAsPro) {
    struct Case {
        int owned;
        // One row of four expects the pro model: owned 1 together with a pro start. Either input
        // alone gives the standard one.
        bool startedPro;
        bool proModel;
    } cases[] = {{0, false, false}, {0, true, false}, {1, false, false}, {1, true, true}};
    for (auto c : cases) {
        SCOPED_TRACE(std::to_string(c.owned) + (c.startedPro ? " pro" : " standard"));
        Harness h;
        h.settings().setInt("Vehicle7Status", c.owned);
        // A static outlives the harness, so it is set again in each round.
        Selection::isProVehicle = c.startedPro;
        auto s = makeSlot(h, VehicleType1::Pourcrane);
        h.frames(1);
        EXPECT_EQ(s.pro->activeSelf(), c.proModel);
        EXPECT_EQ(s.standard->activeSelf(), !c.proModel);
        EXPECT_EQ(s.slot->Vehicle.tryGet(), c.proModel ? s.pro : s.standard);
    }
}

TEST(ProSelectionFinalizer1Test, SandThrowerSlotNeverSwitchesModels) {
    Harness h;
    h.settings().setInt("Vehicle10Status", 1);
    Selection::isProVehicle = true;
    auto s = makeSlot(h, VehicleType1::sandThrower);
    h.frames(1);
    // Ownership and a pro start would select the pro model elsewhere; here neither model is
    // activated, yet Vehicle still refers to the standard one.
    EXPECT_FALSE(s.standard->activeSelf());
    EXPECT_FALSE(s.pro->activeSelf());
    EXPECT_EQ(s.slot->Vehicle.tryGet(), s.standard);
}

TEST(ProSelectionFinalizer1Test, VehicleVideoSwitchesToTheNewlyOwnedPro) {
    Harness h;
    Selection::isProVehicle = true;
    auto s = makeSlot(h, VehicleType1::RoadRoller);
    h.frames(1);
    ASSERT_TRUE(s.standard->activeSelf());
    // Stored before the event is raised, because the checks follow the call directly, with no
    // frame in between.
    h.settings().setInt("Vehicle5Status", 1);  // what the in-level video stores
    (*GamePlayScript::OnProWatchVideoVehicle)();
    EXPECT_FALSE(s.standard->activeSelf());
    EXPECT_TRUE(s.pro->activeSelf());
    // A destroyed slot stops listening; the event still reaches nobody else safely.
    plat::destroy(s.slot->object());
    h.frames(1);
    EXPECT_TRUE(GamePlayScript::OnProWatchVideoVehicle->empty());
    (*GamePlayScript::OnProWatchVideoVehicle)();
}

}  // namespace

// The minimap follows the model the slot switched on (not another vehicle of
// the level), and the pro model after the vehicle video; a slot that is no
// drivable vehicle leaves the minimap alone.
TEST(ProSelectionFinalizer1Test, TheMinimapFollowsTheSwitchedOnVehicle) {
    for (bool isVehicle : {true, false}) {
        SCOPED_TRACE(isVehicle);
        Harness h;
        auto& map = h.spawn<Minimap>("MapCam");
        auto& parked = h.object("ParkedCar");
        // A second controller in the level: a slot that took just any VehicleController as the
        // minimap target could pick this one.
        parked.add<VehicleController>();
        Selection::isProVehicle = true;
        auto s = makeSlot(h, VehicleType1::Truck);
        // Set after spawning but before the first frame, which is when the slot makes its choice.
        s.slot->isVehicle = isVehicle;
        s.standard->add<VehicleController>();
        s.pro->add<VehicleController>();
        h.frames(1);
        EXPECT_EQ(map.target.tryGet(), isVehicle ? &s.standard->transform() : nullptr);
        h.settings().setInt("Vehicle0Status", 1);
        (*GamePlayScript::OnProWatchVideoVehicle)();
        EXPECT_EQ(map.target.tryGet(), isVehicle ? &s.pro->transform() : nullptr);
    }
}
