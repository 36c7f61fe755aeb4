/*
 * Checks that an emptied concrete load is switched on again after a delay, and only on the model
 * in use. Time passes in whole frames, 64 to the second.
 */
#include "play/ConcreteRefill.h"

#include <gtest/gtest.h>

#include "platform/testing/Harness.h"

using namespace game;
using namespace plat;
using plat::testing::Harness;

namespace {
constexpr int kFrames = 64;  // one second on the fixed clock
}

TEST(ConcreteRefillTest, AnEmptiedChuteFillsAgainAfterTheRefillTime) {
    Harness h;
    auto& chute = h.object("Chute");
    auto& load = h.object("Concrete", &chute.transform());
    auto& refill = h.object("Refill").add<ConcreteRefill>();
    refill.loads.push_back(Ref<SceneObject>(load));
    refill.refillSeconds = 1.5f;
    h.frames(1);

    load.setActive(false);  // a wall was finished
    // One second is short of the 1.5 s refill time, so the load is still off; the next second
    // passes that mark.
    h.frames(kFrames);
    EXPECT_FALSE(load.activeSelf());
    h.frames(kFrames);
    EXPECT_TRUE(load.activeSelf());
    load.setActive(false);  // and again for the next wall
    // A second emptying shows that the wait starts afresh and is not a one-time event.
    h.frames(2 * kFrames);
    EXPECT_TRUE(load.activeSelf());
}

TEST(ConcreteRefillTest, TheModelNotInUseIsLeftAlone) {
    Harness h;
    auto& pro = h.object("Pro");
    auto& load = h.object("Concrete", &pro.transform());
    load.setActive(false);
    pro.setActive(false);  // the standard model plays this level
    auto& refill = h.object("Refill").add<ConcreteRefill>();
    refill.loads.push_back(Ref<SceneObject>(load));
    // The load is off and so is its parent. It must keep its own off state even after three
    // seconds.
    h.frames(3 * kFrames);
    EXPECT_FALSE(load.activeSelf());
}
