/*
 * Checks a timed hand-over that enables one plank's mover per interval and gives it the matching
 * spot and a shared rotation target. PlankSet builds everything under an inactive parent, so a
 * test decides when the timer starts by activating the set. Deactivating it undoes the hand-overs
 * and puts the planks back, and the next activation begins at plank 0. Planks and spots are paired
 * by child index, so the order in which they are created matters.
 */
#include "machines/PlankMangerDummy.h"

#include <gtest/gtest.h>

#include "PropRig.h"
#include "hero/Move.h"

using namespace plat;
using namespace game;
using game::testing::PropRig;

namespace {

// Three planks with their movers switched off, their three spots and a
// shared rotation target; the hand-over runs every 1.5 s.
struct PlankSet : PropRig {
    SceneObject* set = nullptr;
    SceneObject* planks = nullptr;
    SceneObject* spots = nullptr;
    SceneObject* turn = nullptr;
    PlankMangerDummy* hands = nullptr;
    std::vector<Move*> movers;

    PlankSet() {
        set = &h.object("PlankSet");
        set->setActive(false);
        planks = &h.object("Planks", &set->transform());
        spots = &h.object("Spots", &set->transform());
        turn = &h.object("Turn");
        turn->transform().setPosition({0, 3, 0});
        for (int i = 0; i < 3; ++i) {
            auto& p = h.object("Plank" + std::to_string(i), &planks->transform());
            auto& m = p.add<Move>();
            // Movers start disabled because the enabled flag is what marks a plank as handed over;
            // handedOver() counts those flags.
            m.setEnabled(false);
            movers.push_back(&m);
            h.object("Spot" + std::to_string(i), &spots->transform()).transform().setPosition({2.f * i, 0, 8});
        }
        hands = &set->add<PlankMangerDummy>();
        hands->allPlanks = Ref<SceneObject>(*planks);
        hands->allPositions = Ref<SceneObject>(*spots);
        hands->TargetRotation = Ref<SceneObject>(*turn);
        hands->time = 1.5f;
    }
    int handedOver() {
        int n = 0;
        for (auto* m : movers) n += m->enabled();
        return n;
    }
};

}  // namespace

TEST(PlankMangerDummyTest, PlanksAreHandedOverInOrderOneIntervalApartAndPutBackOnDeactivation) {
    PlankSet s;
    s.set->setActive(true);
    EXPECT_EQ(s.hands->pointsLength, 3);
    // Plank i is due at 1.5 * (i + 1) seconds: 1.5, 3 and 4.5. Each pass checks just before that
    // moment and again on it.
    for (int i = 0; i < 3; ++i) {
        s.h.runFor(1.45);
        EXPECT_EQ(s.handedOver(), i) << "before hand-over " << i;
        s.h.runFor(0.05);
        ASSERT_EQ(s.handedOver(), i + 1);
        EXPECT_TRUE(s.movers[i]->enabled());
        EXPECT_EQ(s.movers[i]->currentObject.tryGet(), &s.spots->transform().child(i).object());
        EXPECT_EQ(s.movers[i]->DummyTarget.tryGet(), s.turn);
        // Holds the index of the plank last handed over, not how many: 0 after the first.
        EXPECT_EQ(s.hands->currentamount, static_cast<float>(i));
    }
    s.h.runFor(0.5);  // the movers have started easing their planks away

    s.set->setActive(false);
    EXPECT_EQ(s.handedOver(), 0);
    for (int i = 0; i < 3; ++i) {
        Transform& p = s.planks->transform().child(i);
        // Planks go to a fixed parking place behind the set, however far their movers had taken
        // them.
        EXPECT_EQ(p.localPosition(), (Vec3{0, 0, -90}));
        EXPECT_TRUE(p.rotation() == Quat::identity());
    }

    // Each activation starts again from plank 0.
    s.set->setActive(true);
    s.h.runFor(1.5);
    EXPECT_EQ(s.handedOver(), 1);
    EXPECT_TRUE(s.movers[0]->enabled());
    // Only the number grows, from 3 to 5; no plank is added.
    s.hands->AddPoints(2);
    EXPECT_EQ(s.hands->pointsLength, 5);
}

TEST(PlankMangerDummyTest, APlankWithoutAMoverStopsTheHandOver) {
    PlankSet s;
    // The mover is destroyed before the set is activated, and its entry leaves the list before
    // handedOver() next walks it, as that method dereferences every pointer.
    destroy(*s.movers[1]);
    s.movers[1] = nullptr;
    s.h.frames(1);
    s.movers.erase(s.movers.begin() + 1);
    s.set->setActive(true);
    s.h.expectErrors(1);
    // Long enough for all three hand-overs. Just one error is expected, so the sequence ends at
    // plank 1 and does not fail again at each interval.
    s.h.runFor(5);
    EXPECT_EQ(s.handedOver(), 1);  // plank 0 only; plank 2 never gets its turn
}
