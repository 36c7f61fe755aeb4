/*
 * Tests the classic level list on a small scene built in code, without the authored scene file.
 * Classic sets up the world in two stages: its constructor registers the scenes that may be
 * loaded, and open() builds the cells and panels and spawns the script. Stored progress has to be
 * written between the two, because the script reads it as it starts. The tests then tap through
 * the UI driver or call the script's methods, and read the outcome from the objects, the settings
 * and the shared Selection values.
 */
#include "frontend/LevelSelectionScript1.h"

#include <gtest/gtest.h>

#include "MenuTestKit.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDriver.h"
#include "platform/world/Transform.h"
#include "play/LevelsHandlerScript.h"
#include "store/Selection.h"

using namespace game;
using namespace plat;
using plat::testing::Harness;
using namespace menutest;

namespace {
// Ten level cells with locks and stars; each control named with its level number.
struct Classic {
    Harness h;
    // The pointers stay null and the vectors empty until open() fills them. Call it once for each
    // Classic, since a second call would append another ten cells.
    LevelSelectionScript1* list = nullptr;
    std::vector<Button*> buttons;
    std::vector<SceneObject*> cells, locks, stars, modes;
    Image* glow = nullptr;
    SceneObject *levelPanel = nullptr, *heroPanel = nullptr, *loading = nullptr;
    Text *caption = nullptr, *desc = nullptr;
    AudioSource* click = nullptr;

    // The names the script loads must exist as scenes, so empty ones stand behind them and
    // isLoaded() can confirm where a control led.
    Classic() { defineEmptyScenes({"FreeMode", "GamePlay", "MainMenu"}); }

    void open() {
        levelPanel = &obj(h, "LevelPanel");
        heroPanel = &obj(h, "HeroPanel", false);
        loading = &obj(h, "Loading", false);
        for (int i = 1; i <= 10; ++i) {
            auto& cell = obj(h, "Cell" + std::to_string(i), true);
            cell.add<RectTransform>();
            cells.push_back(&cell);
            // The button is a child whose whole name is the level number, because the script reads
            // the level from the name of the tapped control.
            auto& b = h.object(std::to_string(i), &cell.transform()).add<Button>();
            // Each cell starts shut: button off, lock showing, star hidden. Whatever openCount()
            // finds open was therefore opened by the script.
            b.interactable = false;
            buttons.push_back(&b);
            locks.push_back(&h.object("Lock", &cell.transform()));
            stars.push_back(&h.object("Star", &cell.transform()));
            stars.back()->setActive(false);
        }
        auto& g = h.object("Glow");
        // The offset and the double scale are deliberately wrong for a cell. glowOn() expects {0,
        // 0} and {1, 1, 1}, so it passes only if the script resets both when it moves the
        // highlight.
        g.add<RectTransform>().anchoredPosition = {30, 40};
        g.transform().setLocalScale({2, 2, 2});
        glow = &g.add<Image>();
        for (int i = 0; i < 3; ++i) modes.push_back(&obj(h, "Mode" + std::to_string(i)));
        caption = &text(h, "Caption");
        desc = &text(h, "Description");
        click = &h.object("Click").add<AudioSource>();
        // The references are filled in the setup callback, and the frame run afterwards lets the
        // script work with them. All lists are indexed from 0, so entry i belongs to level i + 1.
        list = &h.spawn<LevelSelectionScript1>("Classic", [&](LevelSelectionScript1& l) {
            l.totalLevelCount = 10;
            for (int i = 0; i < 10; ++i) {
                l.buttons.push_back(Ref<Button>(*buttons[i]));
                l.Levels.push_back(Ref<SceneObject>(*cells[i]));
                l.Locks.push_back(Ref<SceneObject>(*locks[i]));
                l.Stars.push_back(Ref<SceneObject>(*stars[i]));
                l.ObjTexts.push_back("text of level " + std::to_string(i + 1));
            }
            l.Glow = Ref<Image>(*glow);
            l.D_levelNo = Ref<Text>(*caption);
            l.D_Text = Ref<Text>(*desc);
            l.buttonclick = Ref<AudioSource>(*click);
            l.LevelPanel = Ref<SceneObject>(*levelPanel);
            l.CharacterSelection = Ref<SceneObject>(*heroPanel);
            l.Loading = Ref<SceneObject>(*loading);
            for (auto* m : modes) l.Modes.push_back(Ref<SceneObject>(*m));
        });
        h.frames(1);
    }
    // Counts the open levels and also checks that button, lock and star agree. A cell with, say,
    // an enabled button under a visible lock is neither open nor shut and is reported as half
    // open.
    int openCount() {
        int n = 0;
        for (int i = 0; i < 10; ++i) {
            bool open = buttons[i]->interactable && !locks[i]->activeSelf() && stars[i]->activeSelf();
            bool shut = !buttons[i]->interactable && locks[i]->activeSelf() && !stars[i]->activeSelf();
            EXPECT_TRUE(open || shut) << "level " << i + 1 << " half open";
            n += open ? 1 : 0;
        }
        return n;
    }
    // Takes a level counted from 1, so level 3 is looked up as cells[2]. The highlight must be a
    // direct child of that cell, centred and at normal scale.
    bool glowOn(int level) {
        return glow->transform().parent() == &cells[level - 1]->transform() &&
               glow->get<RectTransform>()->anchoredPosition == Vec2{0, 0} &&
               glow->transform().localScale() == Vec3{1, 1, 1};
    }
};
}  // namespace

TEST(LevelSelectionScript1Test, UnlockedCountOpensLevelsAndPlacesTheHighlight) {
    struct Case {
        int stored;  // -1: never written
        int open, highlighted;
    };
    // With nothing stored, level 1 is open. A count of 5 opens five and highlights the fifth. A
    // count of 11, one past the last level, is held at 10, since there is no eleventh cell to
    // highlight.
    for (auto c : {Case{-1, 1, 1}, Case{5, 5, 5}, Case{10, 10, 10}, Case{11, 10, 10}}) {
        Classic k;
        if (c.stored >= 0) k.h.settings().setInt("T_Levels", c.stored);
        k.open();
        EXPECT_EQ(k.openCount(), c.open) << c.stored;
        EXPECT_TRUE(k.glowOn(c.highlighted)) << c.stored;
        EXPECT_EQ(k.caption->text, "Level " + std::to_string(c.highlighted));
        EXPECT_EQ(k.desc->text, "text of level " + std::to_string(c.highlighted));
    }
}

TEST(LevelSelectionScript1Test, TappingAnOpenLevelHighlightsItAndOpensTheHeroPanel) {
    Classic k;
    k.h.settings().setInt("T_Levels", 4);
    k.open();
    // cells[2] is the third cell and its button is named "3". Four levels are unlocked, so this
    // one takes the tap while level 7 below does not.
    ASSERT_TRUE(UiDriver::of(k.h.world()).click(*k.cells[2]->transform().find("3")->objectOrNull()));
    EXPECT_EQ(k.list->CurrentLevel, 3);
    EXPECT_EQ(k.list->levelNo, 3);
    EXPECT_EQ(k.list->str, "3");
    EXPECT_TRUE(k.glowOn(3));
    EXPECT_EQ(k.caption->text, "Level 3");
    EXPECT_EQ(k.desc->text, "text of level 3");
    EXPECT_EQ(k.click->playCount(), 1);
    EXPECT_FALSE(k.levelPanel->activeSelf());
    EXPECT_TRUE(k.heroPanel->activeSelf());
    // A locked level does not take the tap.
    EXPECT_FALSE(UiDriver::of(k.h.world()).click(*k.cells[6]->transform().find("7")->objectOrNull()));

    // The level is stored here, on leaving the hero panel, from the one tapped earlier.
    k.list->NextClickCharacter();
    EXPECT_EQ(k.h.settings().getInt("C_Level"), 3);
    // The level scene takes the classic path; the modes' counters stay.
    EXPECT_EQ(*Selection::choiceModeName, LevelsHandlerScript::kClassicMode);
    EXPECT_FALSE(*Selection::ischoicemode);
    EXPECT_FALSE(k.h.settings().has("FirstModeC_LevelChoice"));
}

TEST(LevelSelectionScript1Test, TheHeroPanelsStartWithoutATappedLevelLeavesTheModePathAlone) {
    Classic k;
    k.open();
    // Both values are set to another mode's path beforehand. With no level tapped, the call must
    // neither store a level nor switch that path to the classic one.
    Selection::choiceModeName = "SecondMode";
    Selection::ischoicemode = true;
    k.list->NextClickCharacter();
    EXPECT_FALSE(k.h.settings().has("C_Level"));
    EXPECT_EQ(*Selection::choiceModeName, "SecondMode");
    EXPECT_TRUE(*Selection::ischoicemode);
}

TEST(LevelSelectionScript1Test, AControlNotNamedWithALevelIsIgnored) {
    Classic k;
    k.open();
    auto& stray = k.h.object("Back").add<Button>();
    // SelectLevel() has no parameter and works out the level from the control that was tapped, so
    // it is called from inside a click handler.
    stray.onClick.add([&] { k.list->SelectLevel(); });
    // "12" does read as a number but lies past the ten cells, which is a different refusal from a
    // name that is no number.
    auto& far = k.h.object("12").add<Button>();
    far.onClick.add([&] { k.list->SelectLevel(); });
    UiDriver::of(k.h.world()).click(stray.object());
    UiDriver::of(k.h.world()).click(far.object());
    EXPECT_TRUE(Log::contains("\"Back\" is not named with a level number"));
    EXPECT_TRUE(Log::contains("level 12 has no cell"));
    // After both refusals the screen is as it was: panel open, highlight on level 1, no click
    // sound played.
    EXPECT_TRUE(k.levelPanel->activeSelf());
    EXPECT_TRUE(k.glowOn(1));
    EXPECT_EQ(k.click->playCount(), 0);
}

TEST(LevelSelectionScript1Test, FreeModeModesAndBack) {
    Classic k;
    k.open();
    // The index counts from 0, and switching one mode on switches the others off.
    k.list->ActiveMode(1);
    EXPECT_FALSE(k.modes[0]->activeSelf());
    EXPECT_TRUE(k.modes[1]->activeSelf());
    EXPECT_FALSE(k.modes[2]->activeSelf());

    k.list->LoadFreeModeScene();
    k.h.frames(1);
    EXPECT_TRUE(Scenes::isLoaded("FreeMode"));
}

TEST(LevelSelectionScript1Test, BackShowsLoadingThenTheMainMenu) {
    Classic k;
    k.open();
    k.list->BackClicked();
    EXPECT_TRUE(k.loading->activeSelf());
    // The main menu has to be loaded by 2.05 seconds after the tap; the loading panel shows from
    // the start.
    k.h.runFor(2.05);
    EXPECT_TRUE(Scenes::isLoaded("MainMenu"));
}
