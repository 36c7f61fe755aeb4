/*
 * Keeps play state as timestamps on the world's real-time clock: play() notes when it started, and
 * playing() and time() compare that with the clock when asked, so nothing has to tick. Starts and
 * stops are recorded here first and then passed to the mixer, if a world with one exists; without
 * a world the clock reads 0.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioMixer.h"
#include "platform/world/World.h"

namespace plat {
namespace {
AudioMixer* mixer() {
    auto* w = World::currentOrNull();
    return w ? w->services().audio.get() : nullptr;
}
double now() {
    auto* w = World::currentOrNull();
    return w ? w->realTime() : 0.0;
}
}  // namespace

void AudioSource::setVolume(float v) noexcept { volume_ = std::clamp(v, 0.f, 1.f); }

void AudioSource::play() {
    ++playCount_;
    if (!clip) return;
    started_ = true;
    startedAt_ = now();
    if (auto* m = mixer()) m->started(*this, *clip, false, volume_);
}

void AudioSource::stop() {
    // The mixer hears of a stop only if play() had started a clip, while one-shot end times are
    // dropped either way.
    bool was = started_;
    started_ = false;
    oneShotEnds_.clear();
    if (was)
        if (auto* m = mixer()) m->stopped(*this);
}

bool AudioSource::playing() const {
    if (!started_ || !clip) return false;
    if (loop) return true;
    return now() - startedAt_ < clip->length;
}

float AudioSource::time() const {
    if (!playing()) return 0.f;
    double t = now() - startedAt_;
    // A 2 s loop started 5 s ago reads 1 s; the length check avoids fmod by zero, which gives NaN.
    if (loop && clip->length > 0) t = std::fmod(t, static_cast<double>(clip->length));
    return static_cast<float>(t);
}

void AudioSource::playOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale) {
    ++oneShotCount_;
    if (!c) return;
    oneShotEnds_.push_back(now() + c->length);
    if (auto* m = mixer()) m->started(*this, *c, true, std::clamp(volume_ * volumeScale, 0.f, 1.f));
}

bool AudioSource::oneShotPlaying() const {
    double t = now();
    return std::any_of(oneShotEnds_.begin(), oneShotEnds_.end(), [t](double e) { return t < e; });
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

}  // namespace plat
