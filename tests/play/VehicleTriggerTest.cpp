/*
 * Parks a vehicle in trigger zones and follows the fill bar up to completion. The bar gains 0.2
 * per second inside a zone, so a full stay takes five seconds, and VehicleTrigger drains it at the
 * same rate outside. VehicleTrigger needs one stop; CarScript needs a meeting point first and then
 * the park zone.
 */
#include <gtest/gtest.h>

#include "../machines/TaskRig.h"
#include "play/CarScript.h"
#include "play/VehicleTrigger.h"

using namespace plat;
using namespace game;
using game::testing::TaskRig;

TEST(VehicleTriggerTest, ParksAfterFiveSecondsAndDrainsAtTheSameRate) {
    TaskRig r;
    auto& park = r.zone("Park", "park", {0, 0, 0}, {4, 2, 6});
    auto& truck = r.body("Truck", "Player", {0, 0, -20}, {2, 1, 4});
    auto& vt = truck.add<VehicleTrigger>();
    r.h.frames(1);
    // The test assigns no bar; the component has taken the one of the gameplay script by its first
    // frame.
    EXPECT_EQ(&vt.filler.get(), &r.gp->filler.get());

    truck.transform().setPosition({0, 0, 0});
    r.h.runFor(2);
    EXPECT_NEAR(r.fill("filler"), 0.4f, 0.01f);
    truck.transform().setPosition({0, 0, -20});
    r.h.runFor(1);
    EXPECT_FALSE(vt.ispark);
    EXPECT_NEAR(r.fill("filler"), 0.2f, 0.01f);

    // Re-entering resumes: 0.8 to go at 0.2 per second.
    truck.transform().setPosition({0, 0, 0});
    // 0.2 + 3.9 x 0.2 = 0.98, still short of full; the next 0.2 s carries it past 1.
    r.h.runFor(3.9);
    EXPECT_FALSE(GamePlayScript::GameComplete);
    r.h.runFor(0.2);
    EXPECT_TRUE(GamePlayScript::GameComplete);
    EXPECT_TRUE(truck.get<RigidBody>()->kinematic());
    EXPECT_FALSE(park.activeSelf());
    EXPECT_FALSE(vt.enabled());
    EXPECT_EQ(r.fill("filler"), 0.f);
}

TEST(CarScriptTest, MeetingPointThenParkCompletes) {
    TaskRig r;
    auto& meet = r.zone("Meet", "meetPoint", {0, 0, 0}, {4, 2, 6});
    auto& park = r.zone("Park", "park", {30, 0, 0}, {4, 2, 6});
    auto& workers = r.h.object("Workers");
    workers.setActive(false);
    auto& finalPos = r.h.object("FinalPosition");
    finalPos.setActive(false);
    r.gp->CarControls->setActive(true);
    auto& car = r.body("Car", "Player", {0, 0, -20}, {2, 1, 4});
    auto& cs = car.add<CarScript>();
    cs.WorkerData = Ref<SceneObject>(workers);
    cs.FinalPosition = Ref<SceneObject>(finalPos);
    r.h.frames(1);
    EXPECT_FALSE(r.gp->TruckControls->activeSelf());  // HideAllControls at the first frame

    car.transform().setPosition({0, 0, 0});
    r.h.runFor(5.1);
    EXPECT_FALSE(meet.activeSelf());
    EXPECT_TRUE(workers.activeSelf());
    EXPECT_TRUE(finalPos.activeSelf());
    EXPECT_FALSE(r.gp->CarControls->activeSelf());
    EXPECT_TRUE(car.get<RigidBody>()->kinematic());
    // The script stays enabled after the first stop because the park zone is still ahead.
    EXPECT_TRUE(cs.enabled());
    EXPECT_FALSE(GamePlayScript::GameComplete);
    // The bar is emptied between stops, so the second one needs its full five seconds again.
    EXPECT_LT(r.fill("filler"), 0.05f);

    // Hidden by hand so that the check below proves the second stop shows the workers again.
    workers.setActive(false);
    car.transform().setPosition({30, 0, 0});
    r.h.runFor(5.1);
    EXPECT_FALSE(park.activeSelf());
    EXPECT_TRUE(workers.activeSelf());
    EXPECT_FALSE(cs.enabled());
    EXPECT_TRUE(GamePlayScript::GameComplete);
}
