/*
 * Tests the objective dialog, which types a text one character at a time, unlocks OK at the end
 * and raises an event when confirmed. It also covers the parts around it: the level gate that
 * listens for that event, the intro text typed in the same rhythm, the splitting into characters
 * and the table the texts come from. Exact frame counts are used where timing matters and a full
 * second where only the finished text does.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "frontend/ChoicemodeSelection.h"
#include "platform/core/Log.h"
#include "platform/data/Assets.h"
#include "platform/services/Settings.h"
#include "platform/testing/Harness.h"
#include "play/LevelScript.h"
#include "play/ObjectivePanelScript.h"
#include "play/PlayText.h"
#include "play/TypingEffect.h"
#include "store/Selection.h"

using namespace plat;
using namespace game;
using plat::testing::Harness;

namespace {
// A small table with lists of uneven length. FirstMode has two levels, and level 2 has "Lift" for
// the first stage and "Lower" for the second; SecondMode has one level and no second-stage texts.
// The range tests rely on these sizes.
objectives table() {
    objectives t;
    objectives::ObjTextsClass first{"FirstMode", {"Park it.", "Lift"}, {"", "Lower"}};
    objectives::ObjTextsClass second{"SecondMode", {"Second one"}, {}};
    t.Objectives = {first, second};
    return t;
}

// The dialog as the prefab builds it: script on the root, dialog, label and OK below.
struct Dialog {
    Harness h;
    ObjectivePanelScript* panel = nullptr;
    Text* label = nullptr;
    Button* ok = nullptr;
    SceneObject* dial = nullptr;

    explicit Dialog(int level, int mode = 0) {
        // Mode number, mode name and saved level are set together, before the spawn, so that they
        // all describe the same mode.
        Selection::modenum = mode;
        Selection::choiceModeName = mode == 0 ? "FirstMode" : "SecondMode";
        Settings::setInt(std::string(mode == 0 ? "FirstMode" : "SecondMode") + "C_LevelChoice", level);
        dial = &h.object("Dialog");
        label = &h.object("Text", &dial->transform()).add<Text>();
        ok = &h.object("Ok", &dial->transform()).add<Button>();
        // The script sits on an object of its own, so hiding the dialog does not switch it off and
        // it can show the dialog again for the second stage.
        panel = &h.spawn<ObjectivePanelScript>("ObjectivePanel", [&](ObjectivePanelScript& p) {
            p.objectiveDial = *dial;
            p.ObjectiveText = *label;
            p.OkBtn = *ok;
            p._objectives = table();
        });
    }
};
}  // namespace

// Frames are 1/64 s and typing starts in frame 1, so frame N is (N - 1) / 64 s in;
// character k (from 0) is due at 0.05 k s, the first at once.
TEST(ObjectivePanelScriptTest, TypesOneCharacterEvery50Milliseconds) {
    Dialog d(1);
    struct Step {
        int frame;  // frames since the first frame
        const char* shown;
    };
    const Step steps[] = {
        {1, "P"},          // t = 0
        {4, "P"},          // 0.047 s
        {5, "Pa"},         // 0.0625 s
        {7, "Pa"},         // 0.094 s
        {8, "Par"},        // 0.109 s: the third is due at 0.10
        {23, "Park it"},   // 0.344 s: the eighth is due at 0.35
        {24, "Park it."},  // 0.359 s
    };
    int done = 0;
    for (const auto& s : steps) {
        // Step frames count from the start, so only the difference is run: going from 5 to 7 runs
        // two frames.
        d.h.frames(s.frame - done);
        done = s.frame;
        EXPECT_EQ(d.label->text, s.shown) << "frame " << s.frame;
        // OK must stay locked even at "Park it", one character before the end.
        EXPECT_EQ(d.ok->interactable, std::string(s.shown) == "Park it.") << "frame " << s.frame;
    }
    EXPECT_EQ(d.panel->curentLevel, 1);
    EXPECT_EQ(d.panel->story, "Park it.");
}

TEST(ObjectivePanelScriptTest, PicksTheTextOfTheModeAndLevel) {
    Dialog d(1, /*mode=*/1);
    d.h.runFor(1);
    EXPECT_EQ(d.label->text, "Second one");
}

TEST(ObjectivePanelScriptTest, ANewTextRestartsTheTyping) {
    Dialog d(2);
    // Typing is stopped halfway through "Lift", so that any leftover of the old run would show up
    // in the new text.
    d.h.frames(5);  // 0.0625 s
    EXPECT_EQ(d.label->text, "Li");
    d.panel->showObjectForNextLevel("Go");
    // No frame has run since the call, so the first character appears at once and OK is locked
    // again straight away.
    EXPECT_EQ(d.label->text, "G");
    EXPECT_FALSE(d.ok->interactable);
    // Four frames are 0.0625 s, just past the 0.05 s at which the "o" is due.
    d.h.frames(4);
    EXPECT_EQ(d.label->text, "Go");
    EXPECT_TRUE(d.ok->interactable);
    d.panel->showObjectForNextLevel("");
    EXPECT_EQ(d.label->text, "");
    EXPECT_TRUE(d.ok->interactable) << "an empty text ends at once";
}

TEST(ObjectivePanelScriptTest, SecondStageShowsTheDialogWithTheStageText) {
    Dialog d(2);
    d.h.runFor(1);
    d.panel->OkClicked();
    EXPECT_FALSE(d.dial->activeSelf());
    // This leads to "Lower", the level 2 entry of the second list, where the first stage typed
    // "Lift".
    d.panel->ShowObjectiveText(0);
    EXPECT_TRUE(d.dial->activeSelf());
    d.h.runFor(1);
    EXPECT_EQ(d.label->text, "Lower");
}

TEST(ObjectivePanelScriptTest, ConfirmingRaisesTheEventOncePerClick) {
    Dialog d(1);
    int raised = 0;
    ObjectivePanelScript::OnObjectiveActive->add([&] { ++raised; });
    d.panel->OkClicked();
    // The dialog is already hidden by the first call, yet the second still raises the event, so
    // listeners have to cope with repeats.
    d.panel->OkClicked();
    EXPECT_EQ(raised, 2);
    EXPECT_FALSE(d.dial->activeSelf());
}

// LevelScript waits for the confirmation while it is enabled.
TEST(ObjectivePanelScriptTest, LevelScriptActivatesOnConfirmationOnly) {
    Dialog d(1);
    auto& target = d.h.object("Target");
    target.setActive(false);
    auto& late = d.h.object("Late");
    late.setActive(false);
    auto& off = d.h.object("Off");
    off.setActive(false);
    auto& gated = d.h.spawn<LevelScript>("Gate", [&](LevelScript& l) { l.ObjectToActive = target; });
    auto& disabled = d.h.spawn<LevelScript>("Disabled", [&](LevelScript& l) { l.ObjectToActive = off; });
    // Disabled after the spawn but before the confirmation, which must be enough to stop it from
    // reacting.
    disabled.setEnabled(false);
    d.h.frames(2);
    EXPECT_FALSE(target.activeSelf());
    d.panel->OkClicked();
    EXPECT_TRUE(target.activeSelf());
    EXPECT_FALSE(off.activeSelf()) << "disabled before the confirmation: no reaction";
    (void)gated;
    // A listener added after the confirmation is not called.
    d.h.spawn<LevelScript>("Late", [&](LevelScript& l) { l.ObjectToActive = late; });
    d.h.frames(2);
    EXPECT_FALSE(late.activeSelf());
}

TEST(ObjectivePanelScriptTest, PlayTextTypesThenShowsGotIt) {
    Harness h;
    auto& label = h.object("Label").add<Text>();
    auto& gotIt = h.object("GotIt");
    gotIt.setActive(false);
    h.spawn<PlayText>("Intro", [&](PlayText& p) {
        p.objectiveText = label;
        p._string = "Hi!";
        p.gotItButton = gotIt;
    });
    // Same rhythm as the dialog: "i" is due at 0.05 s and "!" at 0.10 s. Frame 7 falls at 0.094 s,
    // too early, and frame 8 at 0.109 s shows the last character and the button together.
    h.frames(5);  // 0.0625 s
    EXPECT_EQ(label.text, "Hi");
    EXPECT_FALSE(gotIt.activeSelf());
    h.frames(2);  // 0.094 s
    EXPECT_FALSE(gotIt.activeSelf());
    h.frames(1);  // 0.109 s
    EXPECT_EQ(label.text, "Hi!");
    EXPECT_TRUE(gotIt.activeSelf());
}

TEST(TypingEffectTest, CharactersAreWholeCodePoints) {
    // The input is 7 bytes but 4 characters, of 1, 2, 1 and 3 bytes. The literal is split before
    // the "b" because a hex escape takes in every hex digit that follows, and b is one.
    EXPECT_EQ(TypingEffect::characters("a\xC3\xA9"
                                       "b\xE2\x82\xAC"),
              (std::vector<std::string>{"a", "\xC3\xA9", "b", "\xE2\x82\xAC"}));
    EXPECT_TRUE(TypingEffect::characters("").empty());
}

TEST(ObjectivesTest, ShippedTableHasTenTextsPerMode) {
    auto assets = Assets::create(GB_SOURCE_ASSETS);
    auto t = objectives::load(*assets);
    ASSERT_TRUE(t) << t.error();
    ASSERT_EQ(t.value().Objectives.size(), 3);
    const char* modes[] = {"FirstMode", "SecondMode", "ThirdMode"};
    for (int m = 0; m < 3; ++m) {
        // Texts are looked up by mode index, so the order of the entries matters as well as their
        // names.
        EXPECT_EQ(t.value().Objectives[m].modeName, modes[m]);
        // The size is asserted first, because the loop below asks for levels 1 to 10.
        ASSERT_EQ(t.value().Objectives[m].objectives.size(), 10) << modes[m];
        for (int level = 1; level <= 10; ++level) EXPECT_FALSE(t.value().text(m, level).empty());
    }
}

TEST(ObjectivesTest, BrokenTablesAreRefusedWithTheEntry) {
    struct Case {
        const char* json;
        const char* error;
    };
    // A type error names the file and the path to the bad value, with indexes from 0: the 3 is the
    // second objective of the first entry, hence /Objectives/0/objectives/1.
    const Case cases[] = {
        {R"({"Objectives": [{"modeName": "FirstMode", "objectives": ["a", 3]}]})",
         "t.json: /Objectives/0/objectives/1: expected string, got 3"},
        {R"({"Objectives": 5})", "t.json: /Objectives: expected array"},
        {R"({"Texts": []})", "t.json: expected an object with \"Objectives\""},
    };
    for (const auto& c : cases) {
        auto r = objectives::fromJson(Json::parse(c.json), "t.json");
        ASSERT_FALSE(r) << c.json;
        // Looks for the expected text anywhere in the message, so extra wording around it is
        // allowed.
        EXPECT_NE(r.error().find(c.error), std::string::npos) << r.error();
    }
}

TEST(ObjectivesTest, ALevelBeyondTheTableIsAFault) {
    objectives t = table();
    // FirstMode has two levels, so 3 is one too many; levels start at 1, so 0 falls before the
    // list; and mode 2 is past the two entries of the table.
    EXPECT_THROW(t.text(0, 3), IndexOutOfRange);
    EXPECT_THROW(t.text(0, 0), IndexOutOfRange);
    EXPECT_THROW(t.text(2, 1), IndexOutOfRange);
}
