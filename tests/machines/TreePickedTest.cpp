/*
 * Carries one log from pickup to drop-off. Touching the log makes it a child of the grab, switches
 * on the hand's animation, lets the vehicle move again and shows the drop-off area. Moving the
 * grab then brings the log into that area, which detaches it, counts it and has the hand open.
 */
#include "machines/TreePicked.h"

#include <gtest/gtest.h>

#include "PropRig.h"
#include "platform/packages/VehicleController.h"
#include "play/AreaScript.h"

using namespace plat;
using namespace game;
using game::testing::PropRig;

TEST(TreePickedTest, AGrabbedLogRidesInTheGrabUntilTheDropOffTakesItAndOpensTheHand) {
    PropRig r;
    auto& vehicle = r.h.object("Loader");
    vehicle.setActive(false);
    // Held still at first so that the pickup releasing it can be seen.
    vehicle.add<RigidBody>().setKinematic(true);
    vehicle.add<VehicleController>();
    vehicle.setActive(true);
    auto& grab = r.body("Grab", "Untagged", {0, 1, -10}, {2, 1, 1}, true);
    grab.setActive(false);
    auto& hand = grab.add<AnimationController>();
    hand.parameters.push_back({"reverse", "bool", false});
    // Off until the pickup turns it on.
    hand.setEnabled(false);
    auto& dropOff = r.zone("DropOff", "Untagged", {0, 1, 20}, {4, 2, 4});
    // Hidden, because the pickup is what should reveal it.
    dropOff.setActive(false);
    dropOff.add<AreaScript>().TotalObjectsCount = 1;
    auto& picker = grab.add<TreePicked>();
    picker.isSetPosition = true;
    picker.Handanim = Ref<AnimationController>(hand);
    picker.FinalPosition = Ref<SceneObject>(dropOff);
    grab.setActive(true);
    auto& log = r.body("Log", "Object", {0, 1, 0}, {3, 0.5f, 0.5f});
    r.h.frames(1);

    // The grab stops 0.2 short of the log's centre, so a local position of zero proves that the
    // log was pulled into place.
    grab.transform().setPosition({0, 1, 0.2f});
    r.h.frames(2);
    EXPECT_EQ(log.transform().parent(), &grab.transform());
    EXPECT_LT(log.transform().localPosition().length(), 1e-5f);
    EXPECT_TRUE(hand.enabled());
    EXPECT_FALSE(vehicle.get<RigidBody>()->kinematic());
    EXPECT_TRUE(dropOff.activeSelf());

    // Carried into the drop-off: let go, counted, and the hand opens.
    grab.transform().setPosition({0, 1, 20});
    r.h.frames(2);
    EXPECT_EQ(log.transform().parent(), nullptr);
    // Without its tag the log is no longer a load to pick up or count.
    EXPECT_EQ(log.tag(), "Untagged");
    EXPECT_TRUE(hand.getBool("reverse"));
    EXPECT_EQ(r.count(), 1);
}
