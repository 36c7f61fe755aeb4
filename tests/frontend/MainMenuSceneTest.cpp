// The authored "MainMenu" scene file: its settings panel is a modal panel
// that shows what runs, and its daily panel offers Double only after Claim.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/data/Assets.h"
#include "platform/data/SceneLoader.h"
#include "platform/packages/DailyReward.h"
#include "platform/render/Quality.h"
#include "platform/testing/Harness.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDriver.h"
#include "platform/world/Scene.h"

using namespace plat;
using plat::testing::Harness;

namespace {

// Loads the authored menu with the age and privacy answers already stored, so that neither
// question opens over the controls the tests tap. The settings must be written before the load.
struct MainMenuSceneTest : ::testing::Test {
    Harness h;

    void SetUp() override {
        auto assets = Assets::create(GB_SOURCE_ASSETS);
        Assets::setCurrent(assets);
        SceneLoader::install(assets);
        // Pins the day number, so the daily prize does not depend on the machine's clock. With no
        // earlier claim stored, day 1 is waiting.
        DailyReward::todayOverride = 20000;
        h.settings().setInt("AgeVerify", 1);
        h.settings().setInt("Privacy", 1);
        h.load("MainMenu");
        h.frames(1);
        ASSERT_TRUE(Scenes::isLoaded("MainMenu")) << (Log::lines().empty() ? "" : Log::lines().back());
    }
    UiDriver& ui() { return UiDriver::of(h.world()); }
    // Climbs from an object to the root and tells whether it is, or lies under, the object at the
    // path. A null object, from a tap that hit nothing, gives false.
    bool within(SceneObject* o, const std::string& path) {
        SceneObject* top = &h.at(path);
        for (; o; o = o->transform().parent() ? &o->transform().parent()->object() : nullptr)
            if (o == top) return true;
        return false;
    }
    Vec2 centreOf(const std::string& path) {
        Rect r = h.at(path).get<RectTransform>()->screenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
};

TEST_F(MainMenuSceneTest, TheSettingsPanelTakesEveryTapWhileItIsOpen) {
    ASSERT_TRUE(ui().click(h.at("UI/Settings")));
    h.frames(1);
    // Over the caption "Graphics", which sits where PLAY is underneath.
    SceneObject* hit = ui().hitTest(centreOf("UI/SettingsPanel/QualityCaption"));
    EXPECT_TRUE(within(hit, "UI/SettingsPanel")) << (hit ? hit->path() : "nothing");
    EXPECT_FALSE(within(hit, "UI/Play"));
    // The title reads inside the panel's frame, which covers what lies behind.
    Rect title = h.at("UI/SettingsPanel/Title").get<RectTransform>()->screenRect();
    // The frame must contain the title's first point and its last one. The last lies one unit
    // before x + width: a title at 100 that is 50 wide ends at 149.
    Rect frame = h.at("UI/SettingsPanel/Frame").get<RectTransform>()->screenRect();
    EXPECT_TRUE(frame.contains({title.x, title.y}) &&
                frame.contains({title.x + title.width - 1, title.y + title.height - 1}));
}

TEST_F(MainMenuSceneTest, TheCashButtonLeavesTheTitleClear) {
    Rect plus = h.at("UI/AddCash").get<RectTransform>()->screenRect();
    Rect title = h.at("UI/Title").get<RectTransform>()->screenRect();
    // Two vertical ranges overlap when each starts before the other ends. Ranges that merely touch
    // are clear: a button from 0 to 40 and a title from 40 to 90 fail the second comparison, as 40
    // < 40 is false.
    EXPECT_FALSE(plus.y < title.y + title.height && title.y < plus.y + plus.height)
        << plus.y << "+" << plus.height << " against " << title.y << "+" << title.height;
}

TEST_F(MainMenuSceneTest, TheGraphicsMarkShowsTheLevelThatRuns) {
    ASSERT_TRUE(ui().click(h.at("UI/Settings")));
    h.frames(1);
    // The checks below expect the mark on Medium, which holds only while the default level is the
    // one running.
    ASSERT_EQ(Quality::level(), Quality::defaultLevel());
    EXPECT_FALSE(h.at("UI/SettingsPanel/Low/Check").activeSelf());
    EXPECT_TRUE(h.at("UI/SettingsPanel/Medium/Check").activeSelf());
    EXPECT_FALSE(h.at("UI/SettingsPanel/High/Check").activeSelf());
    // The tap must both apply the level at once and store it for the next start.
    ASSERT_TRUE(ui().click(h.at("UI/SettingsPanel/Low")));
    EXPECT_EQ(Quality::level(), 0);
    EXPECT_EQ(h.settings().getInt("GraphicsQuality"), 0);
}

TEST_F(MainMenuSceneTest, DoubleOpensOnlyOnceTheDaysPrizeIsClaimed) {
    ASSERT_TRUE(h.at("UI/DailyPanel").activeSelf());  // day 1 waits
    EXPECT_TRUE(h.at("UI/DailyPanel/Days/Day1/Today").activeSelf());
    EXPECT_FALSE(h.at("UI/DailyPanel/Double").get<Button>()->interactable);
    ASSERT_TRUE(ui().click(h.at("UI/DailyPanel/Claim")));
    // Day 1 pays 1000 onto an empty balance. The same claim enables Double and takes the mark off
    // the day's card.
    EXPECT_EQ(h.settings().getInt("Cash"), 1000);
    EXPECT_TRUE(h.at("UI/DailyPanel/Double").get<Button>()->interactable);
    EXPECT_FALSE(h.at("UI/DailyPanel/Days/Day1/Today").activeSelf());
}

}  // namespace
