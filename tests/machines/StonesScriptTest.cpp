/*
 * Drops eleven stones one after another into a trigger volume and checks that each adds one to the
 * shared count and a tenth to the fill bar. A counted stone loses its tag and its parent, and the
 * tag is what keeps it from counting again. Completion comes with the tenth stone and must not
 * repeat with the eleventh.
 */
#include "machines/StonesScript.h"

#include <gtest/gtest.h>

#include "PropRig.h"

using namespace plat;
using namespace game;
using game::testing::PropRig;

TEST(StonesScriptTest, TenStonesFillTheBarExactlyAndCompleteOnceEachCountingOnce) {
    PropRig r;
    // The bed covers x from -1.5 to 1.5, far from the row of stones that starts at x 20.
    auto& bed = r.zone("Bed", "Untagged", {0, 0.5f, 0}, {3, 1, 3});
    bed.add<StonesScript>();
    // The stones start as its children, so that their release on being counted can be seen.
    auto& carrier = r.h.object("Carrier");
    std::vector<SceneObject*> stones;
    for (int i = 0; i < 11; ++i)
        stones.push_back(&r.body("Stone" + std::to_string(i), "Object", {20.f + 2 * i, 0.5f, 0}, {0.4f, 0.4f, 0.4f},
                                 false, &carrier.transform()));
    r.h.frames(1);
    EXPECT_EQ(*StonesScript::stonesAmount, 0);

    for (int i = 0; i < 11; ++i) {
        stones[i]->transform().setPosition({0, 0.5f, 0});
        r.h.frames(2);
        EXPECT_EQ(stones[i]->tag(), "Untagged");
        EXPECT_EQ(stones[i]->transform().parent(), nullptr);
        EXPECT_EQ(*StonesScript::stonesAmount, i + 1);
        // Index 8 is the ninth stone: nine tenths, still short of a full bar.
        if (i == 8) {
            EXPECT_LT(r.gp->Stonefiller->fillAmount(), 1.f);
            EXPECT_EQ(r.completions(), 0);
        }
        if (i >= 9) {
            EXPECT_EQ(r.gp->Stonefiller->fillAmount(), 1.f);  // the tenth 0.1 passes 1 and is clamped
            EXPECT_EQ(r.completions(), 1);                    // an eleventh changes nothing
        }
    }
    EXPECT_TRUE(r.gp->StoneFillerBg->activeSelf());

    // A stone that stays in the bed, or comes back, is not counted again.
    stones[0]->transform().setPosition({20, 0.5f, 0});
    r.h.frames(2);
    // The stone enters anew, but it is "Untagged" by now and is passed over.
    stones[0]->transform().setPosition({0, 0.5f, 0});
    r.h.frames(2);
    EXPECT_EQ(*StonesScript::stonesAmount, 11);
}
