/*
 * Walks a character over flat ground for one second, with the static sprint flag off and then on,
 * and checks distance, height, grounding and forward amount.
 */
#include "platform/packages/ThirdPersonCharacter.h"

#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/testing/Harness.h"
#include "platform/world/Transform.h"

using namespace plat;

TEST(ThirdPersonCharacter, SprintFlagDoublesTheWalkAndForwardAmountFollowsTheStick) {
    for (bool sprinting : {false, true}) {
        SCOPED_TRACE(sprinting);
        plat::testing::Harness h;
        auto& g = h.object("Ground");
        // The box is 1 m thick, so a centre at -0.5 puts its top face at y = 0, the height checked
        // below.
        g.transform().setPosition({0, -0.5f, 0});
        g.add<BoxCollider>().size = {100, 1, 100};
        auto& c = h.spawn<ThirdPersonCharacter>("Hero", [](ThirdPersonCharacter& t) { t.walkSpeed = 3; });
        h.frames(2);
        ThirdPersonCharacter::sprint = sprinting;
        EXPECT_FLOAT_EQ(c.forwardAmount(), 0.f);
        c.moveZ = 1;
        h.runFor(1);
        EXPECT_NEAR(c.transform().position().z, sprinting ? 6.f : 3.f, 0.05f);
        EXPECT_NEAR(c.transform().position().y, 0.f, 1e-3f);
        EXPECT_TRUE(c.grounded());
        EXPECT_FLOAT_EQ(c.forwardAmount(), 1.f);
    }
}
