#pragma once
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/audio/AudioMixer.h"

namespace plat {

class Object;

// Mixes the sources' clips into SDL's audio stream. Clips are synthesised
// from their recipes (assets/audio/<clip name>.json) on first use, on a
// worker thread (a voice starts once its clip is ready), and cached.
// Without a sound device it runs on SDL's dummy driver: the game plays on,
// silently, and says so once in the log.
class SdlAudioMixer final : public AudioMixer {
public:
    explicit SdlAudioMixer(std::string assetsDir);
    ~SdlAudioMixer() override;
    SdlAudioMixer(const SdlAudioMixer&) = delete;
    SdlAudioMixer& operator=(const SdlAudioMixer&) = delete;

    // Opens the default device, else the dummy driver. False: no audio at all.
    bool open();
    const std::string& driver() const noexcept { return driver_; }
    int sampleRate() const noexcept { return rate_; }

    void started(const AudioSource& source, const AudioClip& clip, bool oneShot, float volume) override;
    void stopped(const AudioSource& source) override;
    // Main thread, once a frame: source volumes and loop flags, the master volume.
    void update();
    int voiceCount();

private:
    struct Voice {
        std::weak_ptr<const Object> source;
        const AudioSource* key;
        std::shared_ptr<const std::vector<float>> samples;  // null while the clip is being made
        std::shared_future<std::shared_ptr<const std::vector<float>>> pending;
        std::size_t position = 0;
        bool loop = false;
        bool oneShot = false;
        float volume = 1.f;
    };
    using Samples = std::shared_future<std::shared_ptr<const std::vector<float>>>;
    // Invalid when the clip has no recipe.
    Samples samples(const std::string& clipName);
    static void callback(void* self, Uint8* stream, int bytes);
    void mix(float* out, int frames);

    std::string assetsDir_;
    std::string driver_;
    SDL_AudioDeviceID device_ = 0;
    int rate_ = 48000;
    int channels_ = 2;
    bool ownsSubsystem_ = false;
    std::mutex mutex_;  // guards voices_ and master_ against the audio thread
    std::vector<Voice> voices_;
    float master_ = 1.f;
    std::map<std::string, Samples> cache_;
};

}  // namespace plat
