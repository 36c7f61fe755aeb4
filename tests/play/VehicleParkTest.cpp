/*
 * Drives two cars onto two parking slots and checks the hand-over between them up to level
 * completion. A car standing in a slot fills a shared bar; when the bar is full the slot locks the
 * car, empties the bar and reports to the manager. The first report shows the second slot, and the
 * second one completes the level. The last test leaves the cars out and calls the manager's
 * ShowText directly.
 */
#include <gtest/gtest.h>

#include "../machines/TaskRig.h"
#include "platform/packages/VehicleController.h"
#include "play/ObjectivePanelScript.h"
#include "play/VehicleManagerScript.h"
#include "play/VehiclePark.h"

using namespace plat;
using namespace game;
using game::testing::TaskRig;

namespace {

// Two slots on a transporter bed, the second one shown after the first car;
// cars are moved by hand (kinematic), their tagged collider two levels below
// the car's root.
struct TwoCars : TaskRig {
    SceneObject* slot1 = nullptr;
    SceneObject* slot2 = nullptr;
    SceneObject* car1 = nullptr;
    SceneObject* car1Collider = nullptr;
    SceneObject* car2 = nullptr;
    SceneObject* pivot = nullptr;
    VehicleManagerScript* manager = nullptr;
    Image* bar = nullptr;

    TwoCars() {
        auto& panel = h.object("ObjectivePanel");
        // The panel stays inactive until its references are filled in, so the script does not
        // start with them unset.
        panel.setActive(false);
        auto& ops = panel.add<ObjectivePanelScript>();
        ops.objectiveDial = Ref<SceneObject>(h.object("Dial", &panel.transform()));
        ops.ObjectiveText = Ref<Text>(h.object("ObjectiveText", &panel.transform()).add<Text>());
        ops.OkBtn = Ref<Button>(h.object("Ok", &panel.transform()).add<Button>());
        panel.setActive(true);

        auto& barObj = h.object("ParkBar");
        bar = &barObj.add<Image>();
        bar->type = Image::Type::Filled;
        bar->setFillAmount(0);

        car2 = &car("Car2", "car2", {0, 0, -20});
        // Car and slot number two begin hidden; finishing the first car must bring both out.
        car2->setActive(false);
        slot2 = &zone("Slot2", "Untagged", {0, 0, 8}, {3, 2, 5});
        slot2->setActive(false);
        auto& p2 = slot2->add<VehiclePark>();
        p2.filler = Ref<Image>(*bar);
        p2.isChangePos = true;
        p2.newYpos = 1.5f;
        pivot = &h.object("Pivot");
        p2.pivotpoint = Ref<Transform>(pivot->transform());

        slot1 = &zone("Slot1", "Untagged", {0, 0, 0}, {3, 2, 5});
        auto& p1 = slot1->add<VehiclePark>();
        // Both slots write to the same image, so the first has to leave it at 0 for the second to
        // start from empty.
        p1.filler = Ref<Image>(*bar);
        p1.SecondCar = Ref<SceneObject>(*car2);

        car1 = &car("Car1", "car1", {0, 0, -20});
        manager = &h.spawn<VehicleManagerScript>("VehicleManager", [this](VehicleManagerScript& m) {
            // Only the second slot is listed, since the first is already active from the start.
            m.ParkingPositions.push_back(Ref<SceneObject>(*slot2));
        });
    }
    SceneObject& car(const std::string& name, const std::string& tag, Vec3 at) {
        auto& root = h.object(name);
        root.transform().setPosition(at);
        root.add<RigidBody>().setKinematic(true);
        root.add<VehicleController>();
        auto& chassis = h.object("Chassis", &root.transform());
        // Body and controller sit on the root while the tag is on this grandchild, so a slot has
        // to get from the touched collider up to the car.
        auto& col = h.object("Collider", &chassis.transform());
        col.setTag(tag);
        col.add<BoxCollider>().size = {2, 1, 4};
        if (tag == "car1") car1Collider = &col;
        return root;
    }
    // Physics steps until the bar is full (or `limit` steps).
    int stepsToFull(int limit = 400) {
        for (int i = 1; i <= limit; ++i) {
            h.frames(1);
            // The bar is also 0 before the car is noticed and on the enter step, so the first two
            // steps cannot count as a finish.
            if (bar->fillAmount() == 0.f && i > 2) return i;  // a finished car empties the bar
        }
        // Reached when the bar did not empty within the limit; -1 then fails the lower bound in
        // the caller.
        return -1;
    }
};

}  // namespace

TEST(VehicleParkTest, FirstCarFillsTheSlotThenBringsTheSecondWhichCompletes) {
    TwoCars r;
    r.h.frames(1);
    // Keeps the object reachable after the slot is destroyed, so that destroyed() can still be
    // asked.
    Keep<SceneObject> slot1(*r.slot1);

    r.car1->transform().setPosition({0, 0, 0});
    // 0.005 per physics step: full after 200 steps (201 in 32-bit float); the enter step adds nothing.
    int steps = r.stepsToFull();
    // One enter step plus 201 filling steps gives 202; the range allows one step either side.
    EXPECT_GE(steps, 201);
    EXPECT_LE(steps, 203);
    EXPECT_TRUE(r.slot1->get<VehiclePark>()->complete1);
    EXPECT_EQ(r.car1Collider->tag(), "Untagged");
    EXPECT_TRUE(r.car2->activeSelf());
    EXPECT_TRUE(r.slot2->activeSelf());
    EXPECT_EQ(r.manager->materialCount, 1);
    EXPECT_EQ(r.manager->objText->text, "Load another Vehicle");
    EXPECT_FALSE(r.car1->get<VehicleController>()->enabled());
    EXPECT_TRUE(r.car1->get<RigidBody>()->kinematic());
    EXPECT_FALSE(GamePlayScript::GameComplete);

    r.h.runFor(1.05);
    EXPECT_TRUE(slot1->destroyed());
    r.h.runFor(1.0);
    // The message outlives the slot: the slot is gone by 1.05 s after the check above, the text by
    // 2.05 s.
    EXPECT_EQ(r.manager->objText->text, "");

    r.car2->transform().setPosition({0, 0, 8});
    r.stepsToFull();
    EXPECT_TRUE(r.slot2->get<VehiclePark>()->complete2);
    EXPECT_TRUE(GamePlayScript::GameComplete);
    // The pivot is put 1.5 above the slot and left a root object.
    EXPECT_EQ(r.pivot->transform().parent(), nullptr);
    EXPECT_LT((r.pivot->transform().position() - Vec3{0, 1.5f, 8}).length(), 1e-5f);
}

TEST(VehicleParkTest, ACarLeavingTheSlotLosesATenthAtOnce) {
    TwoCars r;
    r.h.frames(1);
    r.car1->transform().setPosition({0, 0, 0});
    r.h.frames(61);  // enter, then 60 stays: 0.3
    EXPECT_NEAR(r.bar->fillAmount(), 0.3f, 1e-4f);
    r.car1->transform().setPosition({0, 0, -20});
    // The loss is a flat 0.1, not a tenth of the fill: 0.3 drops to 0.2, where a share would leave
    // 0.27. The second frame away takes nothing more.
    r.h.frames(2);
    EXPECT_NEAR(r.bar->fillAmount(), 0.2f, 1e-4f);
}

TEST(VehicleManagerScriptTest, SecondReportCompletesAThirdOnlyAsksForAnother) {
    TwoCars r;
    r.h.frames(1);
    r.manager->ShowText();
    EXPECT_TRUE(r.slot2->activeSelf());
    EXPECT_EQ(r.manager->objText->text, "Load another Vehicle");
    r.manager->ShowText();
    EXPECT_TRUE(GamePlayScript::GameComplete);
    // Read after completion, so the comparison below shows that a third report pays nothing
    // further.
    int paid = r.cash();
    r.manager->ShowText();
    EXPECT_EQ(r.manager->materialCount, 3);
    EXPECT_EQ(r.manager->objText->text, "Load another Vehicle");
    EXPECT_EQ(r.cash(), paid);
}
