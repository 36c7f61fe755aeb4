/*
 * Checks the settings panel: volume and graphics choices must reach the engine, the stored
 * settings and the indicators together. Panel builds the widgets, optionally with a sound service,
 * and open() runs the first frame, in which the indicators take on the stored state. Settings that
 * a test wants to find at opening therefore have to be written before open(). The last test covers
 * a separate component that switches a camera and a canvas mode along with its panel.
 */
#include "frontend/SettingScript.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "MenuTestKit.h"
#include "frontend/CanvasCameraHandling.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Listener.h"
#include "platform/core/Fault.h"
#include "platform/render/Quality.h"
#include "platform/ui/Canvas.h"
#include "sound/SoundManager.h"

using namespace game;
using namespace plat;
using plat::testing::Harness;
using namespace menutest;

namespace {
// Five volume indicators and three quality check marks.
struct Panel {
    Harness h;
    SettingScript* settings = nullptr;
    // Plain pointers into the harness world. The settings script receives references to the same
    // objects, so what it shows or hides can be read here.
    std::vector<SceneObject*> dibi, marks;
    AudioSource* music = nullptr;

    // Call once per Panel, since the lists are appended to. Without sound there is no SoundManager
    // and music stays null.
    void open(bool withSound = true) {
        if (withSound) {
            auto& o = h.object("SoundManager");
            // The service is held inactive until its own source and the music reference are in
            // place, and is switched on complete.
            o.setActive(false);
            o.add<AudioSource>();
            music = &h.object("Music", &o.transform()).add<AudioSource>();
            o.add<SoundManager>().MainMenuSound = Ref<AudioSource>(*music);
            o.setActive(true);
        }
        for (int i = 0; i < 5; ++i) dibi.push_back(&obj(h, "Dibi" + std::to_string(i)));
        for (int i = 0; i < 3; ++i) marks.push_back(&obj(h, "Mark" + std::to_string(i)));
        settings = &h.spawn<SettingScript>("Settings", [&](SettingScript& s) {
            for (auto* d : dibi) s.soundDibi.push_back(Ref<SceneObject>(*d));
            for (auto* m : marks) s.CheckMarks.push_back(Ref<SceneObject>(*m));
        });
        h.frames(1);
    }
    // Counts indicators by their own active flag. All five are created active, so before the first
    // frame the answer would be 5.
    int shown() {
        int n = 0;
        for (auto* d : dibi) n += d->activeSelf() ? 1 : 0;
        return n;
    }
};
}  // namespace

TEST(SettingScriptTest, SetSoundValueZeroMutesStoresAndHidesEveryIndicator) {
    Panel p;
    p.open();
    p.settings->SetSoundValue(0);
    EXPECT_EQ(Listener::volume(), 0.f);
    // A missing key could also read as 0, so the test asks for the key itself to prove that
    // silence was stored.
    EXPECT_TRUE(p.h.settings().has("sound"));
    EXPECT_EQ(p.h.settings().getFloat("sound"), 0.0f);
    EXPECT_EQ(p.music->volume(), 0.f);
    EXPECT_EQ(p.shown(), 0);
}

TEST(SettingScriptTest, EachVolumeStepSoundsDifferentAndIsStoredInRange) {
    struct Case {
        int val, shown;
        float volume;
    };
    // A step sets the volume to a quarter of its number and lights one indicator more: step 3
    // gives 0.75 and 4 indicators. Step 9 is held to the top step, 4, which gives 1.0 and 5.
    for (auto c : {Case{1, 2, 0.25f}, Case{2, 3, 0.5f}, Case{3, 4, 0.75f}, Case{4, 5, 1.f}, Case{9, 5, 1.f}}) {
        // A new panel for every case, so no volume or indicator is carried over from the step
        // before.
        Panel p;
        p.open();
        p.settings->SetSoundValue(c.val);
        EXPECT_EQ(p.shown(), c.shown) << c.val;
        EXPECT_FLOAT_EQ(p.h.settings().getFloat("sound"), c.volume) << c.val;
        EXPECT_FLOAT_EQ(Listener::volume(), c.volume) << c.val;
        EXPECT_FLOAT_EQ(p.music->volume(), c.volume) << c.val;
    }
}

TEST(SettingScriptTest, SetSoundValueWithoutTheSoundServiceStillUpdatesTheIndicators) {
    Panel p;
    // With no sound service there is no music source to adjust, and the call must still get as far
    // as the indicators: step 2 lights 3.
    p.open(false);
    p.settings->SetSoundValue(2);
    EXPECT_EQ(p.shown(), 3);
}

TEST(SettingScriptTest, IndicatorsAtTheFirstFrameFollowTheStoredVolume) {
    struct Case {
        float sound;
        int shown;
    };
    // Step n of 4 lights n + 1 indicators; an old save's step count reads as full.
    for (auto c : {Case{0.f, 0}, Case{0.5f, 3}, Case{0.75f, 4}, Case{1.f, 5}, Case{2.5f, 5}}) {
        Panel p;
        p.h.settings().setInt("firstTime", 1);
        p.h.settings().setFloat("sound", c.sound);
        p.open();
        // The script's own value is limited to 1 as well, so a stored 2.5 is used as 1 and not
        // merely drawn as full.
        EXPECT_EQ(p.settings->soundVal, std::min(c.sound, 1.f));
        EXPECT_EQ(p.shown(), c.shown) << c.sound;
    }
}

TEST(SettingScriptTest, SetSoundFollowsTheSlider) {
    Panel p;
    p.open();
    auto& s = p.h.object("Volume").add<Slider>();
    // 0.4 lies between the quarter steps, so the check would fail if the slider's value were
    // rounded to one of them.
    s.setValue(0.4f);
    p.settings->SetSound(Ref<Slider>(s));
    EXPECT_FLOAT_EQ(Listener::volume(), 0.4f);
    EXPECT_FLOAT_EQ(p.h.settings().getFloat("sound"), 0.4f);
}

TEST(SettingScriptTest, QualityChoicesMapToEngineLevels) {
    struct Case {
        int choice, level;
    };
    Panel p;
    p.open();
    // The engine level is twice the choice: 0, 1 and 2 give 0, 2 and 4. Choice 2 comes last, so
    // level 4 is the one that must survive the rejected choice below.
    for (auto c : {Case{1, 2}, Case{0, 0}, Case{2, 4}}) {
        p.settings->SetGameQuality(c.choice);
        EXPECT_EQ(SettingScript::QualityLevel(), c.level) << c.choice;
        // Exactly one mark may be on, so the marks of the other choices are checked as well.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(p.marks[i]->activeSelf(), i == c.choice);
    }
    EXPECT_THROW(p.settings->SetGameQuality(5), Fault);  // no such choice: the mark lookup aborts, the level stays
    EXPECT_EQ(SettingScript::QualityLevel(), 4);
}

TEST(SettingScriptTest, TheGraphicsChoiceIsStoredShownTruthfullyAndAppliedNextRun) {
    Panel first;
    first.open();  // all three marks start shown
    // Nothing chosen yet: only the mark of what runs (the default, Medium) stays.
    ASSERT_EQ(SettingScript::ChoiceForLevel(Quality::defaultLevel()), 1);
    EXPECT_FALSE(first.marks[0]->activeSelf());
    EXPECT_TRUE(first.marks[1]->activeSelf());
    EXPECT_FALSE(first.marks[2]->activeSelf());
    first.settings->SetGameQuality(0);
    EXPECT_EQ(first.h.settings().getInt(SettingScript::kQualityKey), 0);

    Panel next;  // a new run: the engine starts at its default
    next.h.settings().setInt(SettingScript::kQualityKey, 0);
    // The level has to stand at the default here. Otherwise the 0 expected below could be left
    // over from the first panel instead of coming from the stored choice.
    EXPECT_EQ(Quality::level(), Quality::defaultLevel());
    // Applied before the panel opens, because the marks shown at opening follow the level that is
    // running.
    SettingScript::ApplyStoredQuality();
    next.open();
    EXPECT_EQ(Quality::level(), 0);
    EXPECT_TRUE(next.marks[0]->activeSelf());
    EXPECT_FALSE(next.marks[1]->activeSelf());
    EXPECT_FALSE(next.marks[2]->activeSelf());
}

TEST(CanvasCameraHandlingTest, ThePanelCameraIsOnWhileThePanelIsShown) {
    Harness h;
    // The camera starts off, so finding it on after the spawn shows that the panel switched it on.
    auto& cam = obj(h, "PanelCamera", false);
    auto& canvas = h.object("Canvas").add<Canvas>();
    auto& c = h.spawn<CanvasCameraHandling>("Panel", [&](CanvasCameraHandling& x) {
        x.camera = Ref<SceneObject>(cam);
        x.canvas = Ref<Canvas>(canvas);
    });
    EXPECT_TRUE(cam.activeSelf());
    EXPECT_EQ(canvas.renderMode, Canvas::RenderMode::CameraSpace);
    c.DeActivePannel();
    EXPECT_FALSE(cam.activeSelf());
    EXPECT_EQ(canvas.renderMode, Canvas::RenderMode::Overlay);
    // Hiding and showing the panel must bring the camera back, so the switch has to happen each
    // time the panel is enabled and not just at its first start.
    c.object().setActive(false);
    c.object().setActive(true);
    EXPECT_TRUE(cam.activeSelf());
}
