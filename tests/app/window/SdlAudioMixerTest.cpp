/*
 * Calls the mixer's started, stopped and update directly and judges the outcome by its voice count
 * and the log, not by sound. Spawned sources serve as the owners of voices. Each test gets its own
 * world and mixer, so no voices carry over.
 */
#include "app/window/SdlAudioMixer.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/testing/Harness.h"

namespace plat {
namespace {

// Runs on SDL's dummy driver (the test environment sets SDL_AUDIODRIVER=dummy).
class SdlAudioMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Zero asks SDL for no subsystem; the mixer is opened afterwards.
        ASSERT_EQ(SDL_Init(0), 0);
        ASSERT_TRUE(mixer.open());
    }
    void TearDown() override { SDL_Quit(); }

    testing::Harness h;
    SdlAudioMixer mixer{GB_SOURCE_ASSETS};
    AudioClip music{"MainMenuMusic", 9.6f};
    AudioClip click{"Button", 0.09f};
};

TEST_F(SdlAudioMixerTest, PlayRestartsOneShotsOverlapStopSilencesTheSource) {
    auto& a = h.spawn<AudioSource>("Music", [](AudioSource& s) { s.loop = true; });
    auto& b = h.spawn<AudioSource>("Sfx");
    mixer.started(a, music, false, 1);
    mixer.started(a, music, false, 1);  // from the start again: still one voice
    mixer.started(a, click, true, 1);
    mixer.started(a, click, true, 1);  // one-shots pile up
    mixer.started(b, click, false, 1);
    // One restarted voice and two one-shots for a, plus one for b: 1 + 2 + 1 = 4.
    EXPECT_EQ(mixer.voiceCount(), 4);
    mixer.stopped(a);
    EXPECT_EQ(mixer.voiceCount(), 1);
}

TEST_F(SdlAudioMixerTest, DestroyedSourcesFallSilentAndMissingRecipesAreToldOnce) {
    auto& a = h.spawn<AudioSource>("Crane", [](AudioSource& s) { s.loop = true; });
    mixer.started(a, music, false, 1);
    // The reference a dangles from here on, so the check goes through update() and the total
    // count.
    h.world().destroyImmediate(a.object());
    mixer.update();
    EXPECT_EQ(mixer.voiceCount(), 0);

    auto& b = h.spawn<AudioSource>("B");
    AudioClip missing{"no-such-sound", 1};
    mixer.started(b, missing, false, 1);
    mixer.started(b, missing, false, 1);
    EXPECT_EQ(mixer.voiceCount(), 0);
    EXPECT_EQ(Log::count("no-such-sound"), 1);
}

}  // namespace
}  // namespace plat
