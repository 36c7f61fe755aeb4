/*
 * Tests the small components placed in levels, each in a fresh harness with only the objects it
 * needs. The components that depend on the level read the static mode name and the saved level, so
 * those are set before the component is spawned. Some act during the spawn, some at their first
 * frame and some after a delay, and the number of frames run before each check pins down which.
 */
#include <gtest/gtest.h>

#include "frontend/ChoicemodeSelection.h"
#include "monetise/Data_ZT.h"
#include "platform/core/Log.h"
#include "platform/services/Settings.h"
#include "platform/testing/Harness.h"
#include "play/ActiveLevel.h"
#include "play/ActiveObject.h"
#include "play/ActivePlane.h"
#include "play/ActiveSuperHeroes.h"
#include "play/ConversationalPanel.h"
#include "play/HideScript.h"
#include "play/TriggerContoller.h"
#include "store/Selection.h"

using namespace plat;
using namespace game;
using plat::testing::Harness;

namespace {
// The key joins mode and suffix, as in "SecondModeC_LevelChoice", so each mode keeps its own
// level. The callers here create their Harness first.
void setLevel(const std::string& mode, int level) {
    Selection::choiceModeName = mode;
    Settings::setInt(mode + "C_LevelChoice", level);
}
}  // namespace

TEST(ActiveObjectTest, ActsFromItsLevelOnInItsModeOnly) {
    struct Case {
        const char* mode;
        int level;
        bool isActive;
        bool startsActive;
        bool endsActive;
    };
    // The gate is set to SecondMode and level 3. Level 3 or above in that mode gives the object
    // the isActive value; level 2 falls short, and another mode never matches, so in those rows
    // the object keeps its starting state.
    const Case cases[] = {
        {"SecondMode", 3, true, false, true},  {"SecondMode", 4, true, false, true},
        {"SecondMode", 2, true, false, false}, {"SecondMode", 1, false, true, true},
        {"FirstMode", 5, true, false, false},  {"SecondMode", 5, false, true, false},
        {"ThirdMode", 9, false, true, true},
    };
    for (const auto& c : cases) {
        Harness h;
        setLevel(c.mode, c.level);
        auto& obj = h.object("Obj");
        obj.setActive(c.startsActive);
        auto& gate = h.spawn<ActiveObject>("Gate", [&](ActiveObject& a) {
            a.modeName = "SecondMode";
            a.levelnum = 3;
            a.obj = obj;
            a.isActive = c.isActive;
        });
        // No frame has run, so the gate must have acted during the spawn. Its level is read only
        // in the matching mode and stays 0 otherwise.
        EXPECT_EQ(obj.activeSelf(), c.endsActive) << c.mode << " level " << c.level;
        EXPECT_EQ(gate.level, std::string(c.mode) == "SecondMode" ? c.level : 0);
    }
}

TEST(ActivePlaneTest, ReadsTheLevelAtItsFirstFrame) {
    Harness h;
    setLevel("ThirdMode", 7);
    auto& p = h.spawn<ActivePlane>("Plane");
    // Still 0 after the spawn: unlike ActiveObject, this component waits for its first frame.
    EXPECT_EQ(p.levelNo, 0);
    h.frames(1);
    EXPECT_EQ(p.levelNo, 7);
}

TEST(ConversationalPanelTest, ShowsThePanelAfterTheNumber) {
    Harness h;
    std::vector<SceneObject*> dials;
    for (int i = 0; i < 3; ++i) dials.push_back(&h.object("Dial" + std::to_string(i)));
    auto& panel = h.spawn<ConversationalPanel>("Talk", [&](ConversationalPanel& p) {
        for (auto* d : dials) p.Dials.push_back(Ref<SceneObject>(*d));
    });
    // The panel shown is the argument plus one: 0 shows dial 1, -1 shows dial 0, and 2 would need
    // dial 3 of a list that ends at 2, so it throws.
    panel.ActivePanel(0);
    EXPECT_EQ((std::vector<bool>{dials[0]->activeSelf(), dials[1]->activeSelf(), dials[2]->activeSelf()}),
              (std::vector<bool>{false, true, false}));
    panel.ActivePanel(-1);
    EXPECT_TRUE(dials[0]->activeSelf());
    EXPECT_FALSE(dials[1]->activeSelf());
    EXPECT_THROW(panel.ActivePanel(2), IndexOutOfRange);
}

TEST(HideScriptTest, HidesItsObjectTwoSecondsAfterItsFirstFrame) {
    Harness h;
    auto& hide = h.spawn<HideScript>("Banner");
    h.frames(1);  // first frame at 1/64 s
    // The first frame is at 1/64 s, so hiding is due at 2 + 1/64 s. This run stops at exactly 2 s,
    // one frame short, and the next frame reaches the due time.
    h.runFor(2 - 1.0 / 64);
    EXPECT_TRUE(hide.object().activeSelf());
    h.frames(1);
    EXPECT_FALSE(hide.object().activeSelf());
}

// Reward kind 15 reaches the fly-in through the real dispatch table.
TEST(ActiveSuperHeroesTest, VideoRewardStartsTheFlyIn) {
    Harness h;
    auto& heroes = h.object("Heroes");
    heroes.setActive(false);
    auto& target = h.object("Target");
    target.transform().setLocalPosition({0, 0, 10});
    h.spawn<ActiveSuperHeroes>("FlyIn", [&](ActiveSuperHeroes& a) {
        a.SuperHeroes = heroes;
        a.target = target.transform();
        a.speed = 4;  // units per second
    });
    h.frames(1);  // instance set; no level controller here, so its video control is a logged fault
    EXPECT_TRUE(Log::contains("fault: missing reference: GamePlayScript"));
    // The static kind must be set before the call, which uses it to pick the reward.
    Data_ZT::AdType = 15;
    Data_ZT::RewardedAdWatched();
    EXPECT_TRUE(heroes.activeSelf());
    // At 4 units per second, one second covers 4 of the 10 units. The target is reached after 2.5
    // s, so six seconds in total would overshoot to 24 if the movement did not stop there.
    h.runFor(1);
    EXPECT_NEAR(heroes.transform().localPosition().z, 4.f, 1e-4f);
    h.runFor(5);
    EXPECT_FLOAT_EQ(heroes.transform().localPosition().z, 10.f) << "stops on the target";
}

TEST(ActiveLevelTest, WithoutALevelControllerTheSwapAborts) {
    Harness h;
    auto& show = h.object("Show");
    show.setActive(false);
    auto& hide = h.object("Hide");
    auto& swap = h.spawn<ActiveLevel>("Swap", [&](ActiveLevel& a) {
        a.obj = show;
        a.hideobj = hide;
    });
    swap.ActiveNext();
    // The second of running time would reveal a swap that was merely delayed. Both objects keep
    // their state, so the missing controller stops the swap before either is touched.
    h.runFor(1);
    EXPECT_TRUE(Log::contains("fault: missing reference: GamePlayScript"));
    EXPECT_FALSE(show.activeSelf());
    EXPECT_TRUE(hide.activeSelf());
}

namespace {
// Titles/Text1..3 and UI/MainCanvas/YouWon, all hidden, and a camera body.
struct TitleScene {
    Harness h;
    SceneObject* texts[3];
    SceneObject* youWon;
    SceneObject* camera;
    // The zones in these tests are given flags but no references, so the object names, their
    // nesting and the camera's tag are what ties them to this scene. Renaming one breaks the
    // lookup.
    TitleScene() {
        auto& titles = h.object("Titles");
        for (int i = 0; i < 3; ++i) {
            texts[i] = &h.object("Text" + std::to_string(i + 1), &titles.transform());
            texts[i]->setActive(false);
        }
        auto& canvas = h.object("MainCanvas", &h.object("UI").transform());
        youWon = &h.object("YouWon", &canvas.transform());
        youWon->setActive(false);
        camera = &h.object("Camera");
        camera->setTag("MainCamera");
    }
    std::vector<bool> shown() const { return {texts[0]->activeSelf(), texts[1]->activeSelf(), texts[2]->activeSelf()}; }
};
}  // namespace

TEST(TriggerContollerTest, CameraInsideShowsItsTitlesAndLeavingHidesAll) {
    TitleScene s;
    auto& zone = s.h.spawn<TriggerContoller>("Zone", [](TriggerContoller& t) { t.Trigger_Text1 = true; });
    // Text3 is not this zone's title. Entering leaves it on, but leaving hides all three,
    // including those the zone did not show.
    s.texts[2]->setActive(true);
    auto& player = s.h.object("Player");
    player.setTag("Player");
    zone.bodyInside(player);
    EXPECT_EQ(s.shown(), (std::vector<bool>{false, false, true})) << "only the camera shows titles";
    zone.bodyInside(*s.camera);
    EXPECT_EQ(s.shown(), (std::vector<bool>{true, false, true}));
    zone.bodyLeft(*s.camera);
    EXPECT_EQ(s.shown(), (std::vector<bool>{false, false, false}));
}

TEST(TriggerContollerTest, EndTitleShowsTheBannerAndMovesTheCamera) {
    TitleScene s;
    auto& zone = s.h.spawn<TriggerContoller>("End", [](TriggerContoller& t) { t.Trigger_Text4_End = true; });
    zone.bodyInside(*s.camera);
    EXPECT_TRUE(s.youWon->activeSelf());
    Vec3 p = s.camera->transform().position();
    EXPECT_FLOAT_EQ(p.x, 2.2f);
    EXPECT_FLOAT_EQ(p.y, 4.f);
    EXPECT_FLOAT_EQ(p.z, -3.f);
}

TEST(TriggerContollerTest, RepairZoneLeavesTheTitlesAlone) {
    TitleScene s;
    s.texts[0]->setActive(true);
    // With only the repair flag set, a camera leaving must not trigger the hiding that a title
    // zone does.
    auto& zone = s.h.spawn<TriggerContoller>("Repair", [](TriggerContoller& t) { t.Trigger_Repair = true; });
    zone.bodyLeft(*s.camera);
    EXPECT_TRUE(s.texts[0]->activeSelf());
}
