/*
 * Checks that one analytics object lives on across scene loads and that its events are formatted
 * correctly. The harness supplies an analytics double that records the initialised flag and the
 * events sent.
 */
#include "play/AnalyticsEvent.h"

#include <gtest/gtest.h>

#include "platform/testing/Harness.h"
#include "platform/world/Scene.h"

using namespace game;
using namespace plat;
using plat::testing::Harness;

TEST(AnalyticsEventTest, FirstCopySurvivesLoadsAndStartsTheServiceOnce) {
    Harness h;
    Scenes::define("Start", [](World& w) {
        w.createObject("Analytics").add<AnalyticsEvent>();
        return success();
    });
    h.load("Start");
    // The raw pointer is kept so that the later check compares identity, not just that some
    // instance exists.
    AnalyticsEvent* first = (*AnalyticsEvent::instance).get();
    ASSERT_NE(first, nullptr);
    h.frames(1);
    EXPECT_TRUE(h.analytics().initialized);

    // Loading the start scene again makes a second copy, which removes itself.
    h.analytics().initialized = false;
    // The flag was reset above, so a second start of the service would set it again and be
    // noticed.
    h.load("Start");
    h.frames(2);
    EXPECT_EQ((*AnalyticsEvent::instance).get(), first);
    EXPECT_TRUE(static_cast<bool>(*AnalyticsEvent::instance));
    EXPECT_FALSE(h.analytics().initialized);  // the copy never reached its first frame
    int live = 0;
    // Counts the components still in the world after the load: the first copy only.
    for (auto* a : h.world().findAll<AnalyticsEvent>()) live += a ? 1 : 0;
    EXPECT_EQ(live, 1);
}

TEST(AnalyticsEventTest, EventsCarryTheModeAndLevelInOneText) {
    Harness h;
    auto& a = h.spawn<AnalyticsEvent>("Analytics");
    a.GameStartEvent("FirstMode", 3);
    a.GameCompleteEvent("SecondMode", 10);
    a.GameFailEvent("ThirdMode", 1);
    auto& e = h.analytics().events;
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].status, Analytics::Status::Start);
    // The text has no space between the mode and "Level"; the comparison is exact.
    EXPECT_EQ(e[0].text, "Mode FirstModeLevel 3");
    EXPECT_EQ(e[1].status, Analytics::Status::Complete);
    EXPECT_EQ(e[1].text, "Mode SecondModeLevel 10");
    EXPECT_EQ(e[2].status, Analytics::Status::Fail);
    EXPECT_EQ(e[2].text, "Mode ThirdModeLevel 1");
}
