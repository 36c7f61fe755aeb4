/*
 * Loads small scenes holding a sound service and checks volume, music, effects and the rule that
 * one service survives scene changes. The service is reached through SoundManager::Instance()
 * after a scene load and one frame. Volume lives in the settings under "sound", and "firstTime"
 * tells a first run from later ones.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/testing/Harness.h"
#include "platform/world/Scene.h"
#include "sound/SoundManager.h"

using namespace game;
using namespace plat;
using plat::testing::Harness;

namespace {
// A start scene like the real one: the service with its effect source and music.
Status buildServiceScene(World& w) {
    auto& o = w.createObject("SoundManager");
    // Kept inactive while its children, clips and references are set up, so the service wakes
    // complete.
    o.setActive(false);
    // The source for one-shot effects sits on the service object itself; music and crane have
    // their own children.
    o.add<AudioSource>();
    auto& music = w.createObject("MenuMusic", &o.transform()).add<AudioSource>();
    music.clip = std::make_shared<AudioClip>(AudioClip{"menu-music", 30.f});
    music.loop = true;
    auto& crane = w.createObject("Crane", &o.transform()).add<AudioSource>();
    crane.clip = std::make_shared<AudioClip>(AudioClip{"crane", 2.f});
    auto& sm = o.add<SoundManager>();
    sm.MainMenuSound = Ref<AudioSource>(music);
    sm.CraneSound = Ref<AudioSource>(crane);
    sm.ButtonSound = std::make_shared<AudioClip>(AudioClip{"button", 0.1f});
    o.setActive(true);
    return success();
}

void defineScenes() {
    // Both names share one builder, so loading the second scene brings in a rival service.
    Scenes::define("Start", buildServiceScene);
    Scenes::define("Menu", buildServiceScene);  // holds a second copy
}
}  // namespace

TEST(SoundManagerTest, FirstRunStoresFullVolumeAndPlaysTheMusic) {
    Harness h;
    defineScenes();
    h.load("Start");
    h.frames(1);
    auto sm = SoundManager::Instance();
    ASSERT_TRUE(sm);
    EXPECT_EQ(h.settings().getInt("firstTime"), 1);
    EXPECT_EQ(h.settings().getFloat("sound"), 1.0f);
    EXPECT_TRUE(sm->MainMenuSound->playing());
    EXPECT_EQ(sm->MainMenuSound->volume(), 1.0f);
}

TEST(SoundManagerTest, LaterRunsPlayAtTheStoredVolume) {
    Harness h;
    defineScenes();
    h.settings().setInt("firstTime", 1);
    h.settings().setFloat("sound", 0.4f);
    h.load("Start");
    h.frames(1);
    // With firstTime already 1 the stored 0.4 is used and not overwritten with 1.
    EXPECT_EQ(SoundManager::Instance()->MainMenuSound->volume(), 0.4f);
    EXPECT_EQ(h.settings().getFloat("sound"), 0.4f);
}

TEST(SoundManagerTest, ASecondServiceRemovesItselfAndTheMusicIsNotRestarted) {
    Harness h;
    defineScenes();
    h.load("Start");
    h.frames(1);
    auto first = SoundManager::Instance();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->object().persistent());
    // Taken before the scene change, so that a restart of the music would show as a higher count.
    int plays = first->MainMenuSound->playCount();

    h.load("Menu");
    h.frames(2);
    EXPECT_EQ(SoundManager::Instance().raw(), first.raw());
    EXPECT_EQ(first->MainMenuSound->playCount(), plays);
    EXPECT_TRUE(first->MainMenuSound->playing());
    EXPECT_EQ(h.world().findAll<SoundManager>().size(), 1u);
}

TEST(SoundManagerTest, CraneSoundFunStartsTheLoopOnceWhileItPlays) {
    Harness h;
    defineScenes();
    h.load("Start");
    h.frames(1);
    auto sm = SoundManager::Instance();
    // Sixty calls produce one log line and one play: a call while the clip is running does
    // nothing.
    for (int i = 0; i < 60; ++i) {  // under the clip's 2 s
        sm->CraneSoundFun();
        h.frames(1);
    }
    EXPECT_EQ(Log::count("CraneSoundFun"), 1);
    EXPECT_EQ(sm->CraneSound->playCount(), 1);
    h.runFor(2.0);  // the clip has ended: the next call starts it again
    sm->CraneSoundFun();
    EXPECT_EQ(Log::count("CraneSoundFun"), 2);
}

TEST(SoundManagerTest, EffectsPlayOverWhatPlaysAndAMissingSourceIsAFault) {
    Harness h;
    defineScenes();
    h.load("Start");
    h.frames(1);
    auto sm = SoundManager::Instance();
    sm->PlayButtonSound();
    sm->PlayButtonSound();
    // Two one-shots in a row both count, and neither stops the music.
    EXPECT_EQ(sm->audioSource->oneShotCount(), 2);
    EXPECT_TRUE(sm->audioSource->oneShotPlaying());
    EXPECT_TRUE(sm->MainMenuSound->playing());
    sm->audioSource = nullptr;
    // An effect without its source throws instead of being skipped silently.
    EXPECT_THROW(sm->PlantsSound(), MissingReference);
}
