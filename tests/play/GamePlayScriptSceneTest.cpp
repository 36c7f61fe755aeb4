// The shipped "GamePlay" scene: every reference of the controller wired and
// the controls bound to their operations.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/data/Assets.h"
#include "platform/data/SceneLoader.h"
#include "platform/testing/Harness.h"
#include "platform/time/Time.h"
#include "platform/ui/UiDriver.h"
#include "platform/world/Scene.h"
#include "play/GamePlayScript.h"

using namespace game;
using namespace plat;
using plat::testing::Harness;

namespace {
// Loads the scene into a fresh harness and keeps the controller found in it. gp stays null when
// the scene holds no such component, so a test asserts on it before use.
struct SceneFixture {
    Harness h;
    GamePlayScript* gp = nullptr;

    SceneFixture() {
        auto assets = Assets::create(GB_SOURCE_ASSETS);
        Assets::setCurrent(assets);
        SceneLoader::install(assets);
        // The choice has to be stored before the load, because the controller takes it up while
        // starting: 3 gives the label Level3 and the limit at index 2.
        h.settings().setInt("FirstModeC_LevelChoice", 3);
        h.load("GamePlay");
        h.frames(1);
        gp = h.world().findFirst<GamePlayScript>();
    }
    SceneObject& at(const std::string& p) { return h.at("UI/MainCanvas/" + p); }
};
}  // namespace

TEST(GamePlayScriptSceneTest, EveryReferenceIsWiredAndTheEnvironmentLoadsBeside) {
    SceneFixture f;
    ASSERT_NE(f.gp, nullptr) << (Log::lines().empty() ? "" : Log::lines().back());
    EXPECT_TRUE(Scenes::isLoaded("GameEnv"));
    const TypeInfo* t = Reflection::find("GamePlayScript");
    ASSERT_NE(t, nullptr);
    // Walking the reflected fields means that a reference added to the controller later is checked
    // without touching this test.
    for (auto& field : t->fields) {
        if (!field.target || field.name == "LevelTime") continue;
        // The camera-shake receiver comes with the camera package.
        if (field.name == "CamShake") continue;
        EXPECT_NE(field.target(t->cast(f.gp), -1), nullptr) << field.name << " is not wired";
    }
    // One limit per level of the longest list (the classic one); the modes use the first ten.
    ASSERT_EQ(f.gp->LevelTime.size(), 30);
    // Starts at 1 to compare each limit with the one before it: the first ten rise strictly, from
    // 240 s at index 0 to 600 s at index 9.
    for (int i = 1; i < 10; ++i) EXPECT_GT(f.gp->LevelTime[i], f.gp->LevelTime[i - 1]);
    EXPECT_EQ(f.gp->LevelTime[0], 240.f);
    EXPECT_EQ(f.gp->LevelTime[9], 600.f);
    EXPECT_EQ(f.gp->totalTime, f.gp->LevelTime[2]);
    EXPECT_EQ(f.at("HUD/levelText").get<Text>()->text, "Level3");
    EXPECT_TRUE(f.h.world().findPath("UI/MainCanvas/ObjectivePanel"));
}

TEST(GamePlayScriptSceneTest, ControlsCallTheirOperations) {
    SceneFixture f;
    ASSERT_NE(f.gp, nullptr);
    auto& ui = UiDriver::of(f.h.world());
    // OK opens once the objective is typed; it closes the dialog and starts.
    EXPECT_FALSE(ui.click(f.at("ObjectivePanel/Dialog/OkBtn")));
    // Four seconds of frames are enough for the briefing text to finish typing; until then a click
    // on OK is refused.
    f.h.runFor(4);
    EXPECT_EQ(f.at("ObjectivePanel/Dialog/ObjectiveText").get<Text>()->text,
              "Raise the crane's boom, drive to the frame and park on the spot.");
    EXPECT_TRUE(ui.click(f.at("ObjectivePanel/Dialog/OkBtn")));
    EXPECT_FALSE(f.at("ObjectivePanel/Dialog").activeSelf());
    EXPECT_TRUE(*GamePlayScript::GameStart);
    EXPECT_TRUE(f.at("Controls").activeSelf());

    // The test shows the car controls itself, then checks that the brake flag follows press and
    // release.
    f.at("Controls/CarControls").setActive(true);
    EXPECT_TRUE(ui.press(f.at("Controls/CarControls/Brake")));
    EXPECT_TRUE(*GamePlayScript::isPressureBrake);
    EXPECT_TRUE(ui.release(f.at("Controls/CarControls/Brake")));
    EXPECT_FALSE(*GamePlayScript::isPressureBrake);

    EXPECT_TRUE(ui.click(f.at("HUD/PauseBtn")));
    EXPECT_TRUE(f.at("PauseDialouge").activeSelf());
    EXPECT_EQ(Time::scale(), 0.f);
    EXPECT_TRUE(ui.click(f.at("PauseDialouge/Resume")));
    EXPECT_EQ(Time::scale(), 1.f);
    EXPECT_FALSE(f.at("PauseDialouge").activeSelf());

    // The cash control costs 500 and adds 300 s, so 800 leaves 300. The two 300s checked below are
    // different things: one is cash, the other seconds.
    f.h.settings().setInt("Cash", 800);
    f.gp->ShowTimeUpDialouge();
    EXPECT_TRUE(f.at("TimeUpDialouge/VideoBtn").activeSelf());  // shown by the dialog itself
    // Read just before the click, with no frames requested in between, so the sum can be compared
    // exactly.
    float left = *GamePlayScript::currentTime;
    EXPECT_TRUE(ui.click(f.at("TimeUpDialouge/CashBtn")));
    EXPECT_EQ(f.h.settings().getInt("Cash"), 300);
    EXPECT_EQ(*GamePlayScript::currentTime, left + 300);
    EXPECT_FALSE(f.at("TimeUpDialouge").activeSelf());
}
