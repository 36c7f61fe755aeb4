/*
 * Rolls a drum volume onto a heap of sand and checks the two heap components, DecreaseSand and
 * DescreaseSand. The Road fixture builds either of them through one template, so the tests differ
 * in the component and the starting heights. A heap reports to the RoadRollerScript counter, whose
 * fillingsand tells whether and how often it was counted.
 */
#include "machines/DecreaseSand.h"

#include <gtest/gtest.h>

#include "EarthworksRig.h"
#include "machines/DescreaseSand.h"
#include "machines/RoadRollerScript.h"

using game::DecreaseSand;
using game::DescreaseSand;
using game::RoadRollerScript;
using game::testing::EarthworksRig;

namespace {
// A road with the roller counter, a heap (heap child, surface child) and the roller's drum volume.
struct Road : EarthworksRig {
    RoadRollerScript* counter = nullptr;
    plat::SceneObject *heap = nullptr, *top = nullptr, *surface = nullptr, *drum = nullptr;

    template <class Heap>
    Heap& build(float heapY, float surfaceY) {
        // Each test lays a single heap, so a total of 3 is not reached.
        counter = &h.spawn<RoadRollerScript>("Road", [](RoadRollerScript& s) { s.totalVal = 3; });
        heap = &zone("Heap", "Untagged", {0, 0, 0});
        // The heap stays inactive until both children are placed and the component is added, so
        // the component first runs on a complete heap. Mound is made before Surface and is
        // therefore the earlier child.
        heap->setActive(false);
        top = &h.object("Mound", &heap->transform());
        top->transform().setLocalPosition({0, heapY, 0});
        surface = &h.object("Surface", &heap->transform());
        surface->transform().setLocalPosition({0, surfaceY, 0});
        Heap& c = heap->add<Heap>();
        heap->setActive(true);
        drum = &tool("Drum", "Roller");
        drum->setActive(true);
        h.frames(1);
        return c;
    }
    void rollOn() { drum->transform().setPosition({0, 0, 0}); }
    float heapY() { return top->transform().localPosition().y; }
    float surfaceY() { return surface->transform().localPosition().y; }
};
}  // namespace

TEST(DecreaseSandTest, AHeapFlattensUnderTheStayingDrumAndCountsOnce) {
    Road r;
    r.build<DecreaseSand>(0, -0.12f);
    r.rollOn();
    r.run(2);  // the drum stays far longer than the heap needs
    EXPECT_EQ(r.counter->fillingsand, 1);
    // With its collider off the heap no longer meets the drum standing on it, which fits the count
    // staying at 1. Meanwhile the surface has risen from -0.12 to -0.06 or above.
    EXPECT_FALSE(r.heap->get<plat::BoxCollider>()->enabled());
    EXPECT_GE(r.surfaceY(), -0.06f);
    EXPECT_LT(r.heapY(), 0.f);
}

TEST(DecreaseSandTest, AHeapAlreadyDownNoLongerReactsAndIsNeverCounted) {
    Road r;
    // The mound starts at -0.17, which the component already takes as flattened, so neither the
    // surface nor the collider may change.
    r.build<DecreaseSand>(-0.17f, -0.12f);
    r.rollOn();
    r.run(1);
    EXPECT_EQ(r.counter->fillingsand, 0);
    EXPECT_FLOAT_EQ(r.surfaceY(), -0.12f);
    EXPECT_TRUE(r.heap->get<plat::BoxCollider>()->enabled());
}

TEST(DescreaseSandTest, ATouchCountsAtOnceAndTheHeapSinksToItsFloor) {
    Road r;
    auto& heap = r.build<DescreaseSand>(0, -0.12f);
    EXPECT_FLOAT_EQ(heap.childPositionVal, -0.21f);
    r.rollOn();
    r.h.frames(2);
    EXPECT_EQ(r.counter->fillingsand, 1);
    EXPECT_FALSE(r.heap->get<plat::BoxCollider>()->enabled());
    // The count was already 1 after two frames. The longer run lets the mound sink and shows that
    // reaching the floor does not count it again.
    r.run(2);
    EXPECT_EQ(r.counter->fillingsand, 1);
    EXPECT_LE(r.heapY(), -0.21f);
    EXPECT_GT(r.heapY(), -0.21f - 0.02f);  // one frame's step past the floor at most
    EXPECT_GE(r.surfaceY(), -0.06f);
}
