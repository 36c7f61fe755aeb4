/*
 * Checks a heap counter that fills the HUD bar in proportion to a total and completes the level
 * when the count equals it.
 */
#include "machines/RoadRollerScript.h"

#include <gtest/gtest.h>

#include "EarthworksRig.h"
#include "platform/core/Log.h"

using game::RoadRollerScript;
using game::testing::EarthworksRig;

TEST(RoadRollerScriptTest, CountsUpToTotalValAndCompletesOnlyOnAWholeTotal) {
    struct Case {
        float totalVal;
        int counts, completions;
    };
    // With a total of 3, a fourth heap leaves the bar at 1 and does not complete again. With 2.5
    // the counts 1, 2 and 3 all miss the total, so the bar fills but the level stays open.
    const Case cases[] = {{3, 2, 0}, {3, 3, 1}, {3, 4, 1}, {2.5f, 3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "totalVal " << c.totalVal << ", " << c.counts << " heaps");
        // A new rig for each case: the last one expects no "Level Complete" in the log although
        // earlier cases wrote it.
        EarthworksRig r;
        auto& roller = r.h.spawn<RoadRollerScript>("Road", [&](RoadRollerScript& s) { s.totalVal = c.totalVal; });
        r.h.frames(1);
        EXPECT_TRUE(r.active("StoneFillerBg"));
        EXPECT_EQ(RoadRollerScript::Instance.get().get(), &roller);
        for (int i = 0; i < c.counts; ++i) roller.FillingSand();
        EXPECT_EQ(roller.fillingsand, c.counts);
        EXPECT_NEAR(r.gp->filler->fillAmount(), std::min(1.f, c.counts / c.totalVal), 1e-5f);
        EXPECT_EQ(r.completions(), c.completions);
        EXPECT_EQ(plat::Log::contains("Level Complete"), c.completions > 0);
    }
}
