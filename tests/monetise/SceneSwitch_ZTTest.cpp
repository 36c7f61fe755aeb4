/*
 * Checks two timed components by stopping the simulated clock just before and just after their
 * moment: one loads the main menu, the other destroys its own object.
 */
#include "monetise/SceneSwitch_ZT.h"

#include <gtest/gtest.h>

#include "monetise/DestroyAdsLoadPannel.h"
#include "platform/testing/Harness.h"
#include "platform/world/Scene.h"

using namespace game;
using namespace plat;
using plat::testing::Harness;

TEST(SceneSwitch_ZTTest, StartsAnalyticsAndLoadsTheMainMenuAfterItsSeconds) {
    Harness h;
    Scenes::define("MainMenu", [](World&) { return success(); });
    h.spawn<SceneSwitch_ZT>("Switch", [](SceneSwitch_ZT& s) { s.time = 3; });
    h.frames(1);
    EXPECT_TRUE(h.analytics().initialized);
    // 2.9 s and then 3.1 s enclose the 3 s set above.
    h.runFor(2.9);
    EXPECT_FALSE(Scenes::isLoaded("MainMenu"));
    h.runFor(0.2);
    EXPECT_TRUE(Scenes::isLoaded("MainMenu"));
}

TEST(DestroyAdsLoadPannelTest, GoesAwayAShortWhileAfterShowing) {
    Harness h;
    auto& o = h.object("AdLoading");
    o.setActive(false);
    o.add<DestroyAdsLoadPannel>();
    plat::Ref<plat::SceneObject> panel(o);  // the object is freed once destroyed
    h.frames(30);
    EXPECT_TRUE(panel);  // inactive: waits to be shown
    o.setActive(true);
    // Time counts from activation: still there at 0.25 s, gone by 0.35 s.
    h.runFor(0.25);
    EXPECT_TRUE(panel);
    h.runFor(0.1);
    EXPECT_FALSE(panel);
}
