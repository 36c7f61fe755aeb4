/*
 * Follows a pipe from pick-up by a hook to placement in a slot, and a steel bar into a truck slot,
 * checking that each placement reaches both the level controller and the objects manager. The
 * waiting pipe and the carried pipe are separate objects: touching the first hides it and shows
 * the second under the hook. Carrying the second into the slot detaches, aligns and counts it.
 * Objects are moved by setting positions, and a few frames then let the contacts be noticed.
 */
#include <gtest/gtest.h>

#include "TaskRig.h"
#include "machines/ObjectsManager.h"
#include "machines/PipeScript.h"
#include "machines/SteelBarForTruck.h"
#include "platform/physics/HingeJoint.h"

using namespace plat;
using namespace game;
using game::testing::TaskRig;

namespace {

struct PipeRig : TaskRig {
    SceneObject* fake = nullptr;
    SceneObject* waiting = nullptr;
    SceneObject* carried = nullptr;
    SceneObject* hook = nullptr;
    SceneObject* slot = nullptr;
    ObjectsManager* manager = nullptr;

    // The level controller and the manager get the same total, so the last placement makes both
    // ask for completion.
    explicit PipeRig(int total) : TaskRig(total) {
        manager =
            &h.spawn<ObjectsManager>("ObjectsManager", [total](ObjectsManager& m) { m.TotalObjectsCount = total; });
        fake = &h.object("FakePipe");
        // The carried pipe waits inactive; it is its own PipeToPlace.
        carried = &body("PipeCarried", "Untagged", {0, -5, 0}, {2, 0.3f, 0.3f});
        carried->setActive(false);
        auto& cs = carried->add<PipeScript>();
        cs.FakePipe = Ref<SceneObject>(*fake);
        cs.PipeToPlace = Ref<SceneObject>(*carried);

        waiting = &h.object("Pipe");
        // Inactive while the script is added and its references are filled in; the activation
        // below then runs with both set.
        waiting->setActive(false);
        waiting->add<BoxCollider>().size = {2, 0.3f, 0.3f};
        auto& ws = waiting->add<PipeScript>();
        ws.FakePipe = Ref<SceneObject>(*fake);
        ws.PipeToPlace = Ref<SceneObject>(*carried);
        waiting->setActive(true);

        hook = &body("Hook", "bucket", {0, 8, 0}, {0.4f, 0.4f, 0.4f}, true);
        slot = &zone("PipeSlot", "PipePos", {10, 0, 0});
        // The slot is turned 45 degrees so that a placed pipe shows whether it took over the
        // slot's rotation as well as its position.
        slot->transform().setEulerAngles({0, 45, 0});
    }
    int connectSounds() { return sm->audioSource->oneShotCount(); }
};

}  // namespace

TEST(PipeScriptTest, HookedOnceLockedTwoSecondsThenPlacedAndCountedTwice) {
    PipeRig r(1);
    r.h.frames(1);
    EXPECT_FALSE(r.fake->activeSelf());  // hidden when the waiting pipe is activated

    r.hook->transform().setPosition({0, 0, 0});
    r.h.frames(4);
    EXPECT_FALSE(r.waiting->activeSelf());
    ASSERT_TRUE(r.carried->activeSelf());
    EXPECT_EQ(r.carried->transform().parent(), &r.hook->transform());
    EXPECT_LT((r.carried->transform().localPosition() - Vec3{0, -0.4f, 0}).length(), 1e-5f);
    // A quaternion and its negative are the same rotation, hence the absolute value. A dot product
    // of 0.9999 allows about 1.6 degrees of error.
    EXPECT_GT(std::abs(Quat::dot(r.carried->transform().localRotation(), Quat::euler({0, 90, 0}))), 0.9999f);
    // The carried pipe under the hook is not hooked again.
    EXPECT_EQ(r.connectSounds(), 1);
    EXPECT_FALSE(r.hukSlider->interactable);
    // The lock began at the contact, within the four frames above. Those frames plus 1.9 s still
    // fall short of 2 s, and the next 0.1 s passes it.
    r.h.runFor(1.9);
    EXPECT_FALSE(r.hukSlider->interactable);
    r.h.runFor(0.1);
    EXPECT_TRUE(r.hukSlider->interactable);  // although the waiting pipe is inactive

    // The slot is destroyed by the placement, so it is held here to ask about it later, and its
    // rotation is copied beforehand.
    Keep<SceneObject> slotHeld(*r.slot);
    Quat slotWorld = r.slot->transform().rotation();
    // The pipe hangs 0.4 below the hook, so a hook at height 0.4 puts it right at the slot's
    // centre.
    r.hook->transform().setPosition({10, 0.4f, 0});
    r.h.frames(2);
    EXPECT_EQ(r.connectSounds(), 2);
    EXPECT_EQ(r.count(), 1);
    EXPECT_EQ(r.manager->ObjectCount, 1);
    EXPECT_EQ(r.carried->transform().parent(), nullptr);
    EXPECT_LT((r.carried->transform().position() - Vec3{10, 0, 0}).length(), 1e-4f);
    EXPECT_GT(std::abs(Quat::dot(r.carried->transform().rotation(), slotWorld)), 0.9999f);
    // Without its body and script the placed pipe is plain scenery and can't be hooked or counted
    // again.
    EXPECT_EQ(r.carried->get<RigidBody>(), nullptr);
    EXPECT_EQ(r.carried->get<PipeScript>(), nullptr);
    EXPECT_EQ(r.carried->tag(), "Untagged");
    EXPECT_TRUE(slotHeld->destroyed());

    // Both totals agree: the last pipe asks for completion twice, and the
    // level controller pays once.
    EXPECT_TRUE(GamePlayScript::GameComplete);
    EXPECT_GE(r.gp->totalCoins, 2000);
    EXPECT_EQ(r.cash(), r.gp->totalCoins);
}

TEST(SteelBarForTruckTest, LastBarRequestsCompletionFromBothCounters) {
    PipeRig r(1);
    auto& pick = r.body("Pick", "Untagged", {0, 20, 0}, {0.3f, 0.3f, 0.3f}, true);
    auto& bar = r.body("Bar", "Untagged", {0, 20, 5}, {3, 0.2f, 0.2f});
    auto& s = bar.add<SteelBarForTruck>();
    s.Pickpoint = Ref<Transform>(pick.transform());
    auto& truckSlot = r.zone("TruckSlot", "barPos", {-10, 0, 0}, {3.5f, 1, 1});
    r.marker(truckSlot);
    r.h.frames(1);

    // The bar is set straight into the slot without touching the pick point, so being carried is
    // not a condition for counting.
    bar.transform().setPosition({-10, 0, 0});
    r.h.frames(2);
    EXPECT_EQ(r.count(), 1);
    EXPECT_EQ(r.manager->ObjectCount, 1);
    EXPECT_EQ(r.cash(), r.gp->totalCoins);  // two requests, one pay
}
