/*
 * Plays clips by keeping a list of voices that SDL's audio thread adds together into each output
 * buffer. The game side adds, removes and refreshes voices, and the audio callback reads and
 * advances them, so both take the mutex. Samples come from a shared future per clip name, filled
 * by a worker, and a voice waits in the list until its future is ready. open() has to succeed
 * first: it fixes the rate at which clips are synthesised, and without a device started() does
 * nothing.
 */
#include "app/window/SdlAudioMixer.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "platform/audio/AudioRecipe.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Listener.h"
#include "platform/core/Log.h"

namespace plat {

SdlAudioMixer::SdlAudioMixer(std::string assetsDir) : assetsDir_(std::move(assetsDir)) {}

SdlAudioMixer::~SdlAudioMixer() {
    // Closing the device ends the callbacks, which use this object, before its members go away.
    if (device_) SDL_CloseAudioDevice(device_);
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioMixer::open() {
    SDL_AudioSpec want{};
    want.freq = 48000;
    // The callback treats the stream as floats, so the format must stay in step with it.
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioMixer::callback;
    want.userdata = this;
    auto tryOpen = [&]() -> bool {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        ownsSubsystem_ = true;
        SDL_AudioSpec have{};
        // Only the rate may differ from the request; SDL converts the rest, so the float format
        // and two channels hold.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        if (!device_) {
            // Undone so that the next try starts the subsystem afresh and can pick another driver.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            ownsSubsystem_ = false;
            return false;
        }
        rate_ = have.freq;
        channels_ = have.channels;
        driver_ = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?";
        return true;
    };
    // A machine without sound hardware: skip straight to silence rather than
    // let the sound libraries complain on stderr.
    std::error_code ec;
    // The real device is tried if any of these variables is set or /dev/snd exists.
    bool noCard = !std::getenv("SDL_AUDIODRIVER") && !std::filesystem::exists("/dev/snd", ec) &&
                  !std::getenv("PULSE_SERVER") && !std::getenv("XDG_RUNTIME_DIR");
    bool ok = !noCard && tryOpen();
    if (!ok) {
        // Set before the retry, because the driver is chosen when the subsystem starts.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        ok = tryOpen();
        if (ok) log("audio: no sound device; playing silently");
    }
    if (!ok) {
        log("audio: off");
        return false;
    }
    if (driver_ != "dummy") log("audio: " + driver_ + ", " + std::to_string(rate_) + " Hz");
    // SDL opens devices paused; by now the rate and channel count the callback relies on are set.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

SdlAudioMixer::Samples SdlAudioMixer::samples(const std::string& name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    Samples data;
    auto recipe = readAudioRecipe(assetsDir_, name);
    // The worker gets copies of the recipe and rate, so it never touches the mixer.
    if (recipe)
        data = std::async(std::launch::async, [r = recipe.value(), rate = rate_] {
                   return std::make_shared<const std::vector<float>>(synthesise(r, rate));
               }).share();
    else
        log("audio: " + recipe.error() + "; the clip stays silent");
    cache_[name] = data;  // a missing recipe is reported once
    return data;
}

void SdlAudioMixer::started(const AudioSource& source, const AudioClip& clip, bool oneShot, float volume) {
    if (!device_) return;
    // Fetched before taking the lock, so reading a recipe does not hold up the audio thread.
    auto data = samples(clip.name);
    if (!data.valid()) return;
    Voice v;
    v.source = source.weak_from_this();
    v.key = &source;
    v.pending = std::move(data);
    v.loop = !oneShot && source.loop;
    v.oneShot = oneShot;
    v.volume = volume;
    std::lock_guard lock(mutex_);
    if (!oneShot)  // play() restarts the source's clip
        std::erase_if(voices_, [&](const Voice& o) { return o.key == &source && !o.oneShot; });
    voices_.push_back(std::move(v));
}

// Drops the source's one-shots too, and voices whose clip is still being made.
void SdlAudioMixer::stopped(const AudioSource& source) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](const Voice& o) { return o.key == &source; });
}

void SdlAudioMixer::update() {
    std::lock_guard lock(mutex_);
    master_ = Listener::volume();
    // Must come before the loop below, which uses the locked source without a null check.
    std::erase_if(voices_, [](const Voice& v) {
        auto s = v.source.lock();
        return !s || s->destroyed();
    });
    for (auto& v : voices_) {
        // A one-shot keeps the volume it was started with.
        if (v.oneShot) continue;
        auto s = std::static_pointer_cast<const AudioSource>(v.source.lock());
        v.volume = s->volume();
        v.loop = s->loop;
    }
}

int SdlAudioMixer::voiceCount() {
    std::lock_guard lock(mutex_);
    return static_cast<int>(voices_.size());
}

void SdlAudioMixer::callback(void* self, Uint8* stream, int bytes) {
    auto* m = static_cast<SdlAudioMixer*>(self);
    auto* out = reinterpret_cast<float*>(stream);
    // 8192 bytes in stereo are 8192 / 4 / 2 = 1024 frames.
    int frames = bytes / static_cast<int>(sizeof(float)) / m->channels_;
    // Mixing adds to the buffer, so it has to start as silence.
    std::fill(out, out + frames * m->channels_, 0.f);
    m->mix(out, frames);
}

void SdlAudioMixer::mix(float* out, int frames) {
    std::lock_guard lock(mutex_);
    for (auto& v : voices_) {
        if (!v.samples) {
            // A zero wait only asks whether the clip is ready; the audio thread must not block on
            // synthesis.
            if (v.pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
            v.samples = v.pending.get();
            // An empty clip must not reach the loop, where a looping voice would wrap to 0 and
            // read past the end.
            if (!v.samples || v.samples->empty()) continue;  // dropped below
        }
        const auto& s = *v.samples;
        float g = v.volume * master_;
        for (int f = 0; f < frames; ++f) {
            if (v.position >= s.size()) {
                if (!v.loop) break;
                v.position = 0;
            }
            float x = s[v.position++] * g;
            // Clips are mono: each sample goes to every channel.
            for (int c = 0; c < channels_; ++c) out[f * channels_ + c] += x;
        }
    }
    std::erase_if(voices_, [](const Voice& v) {
        if (!v.samples) return false;  // still being made
        return v.samples->empty() || (!v.loop && v.position >= v.samples->size());
    });
    // Voices add up: two at 0.8 make 1.6, which is cut to 1.
    for (int i = 0; i < frames * channels_; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

}  // namespace plat
