#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/world/Behaviour.h"

namespace plat {

// Plays one clip (from the start on every play()) and any number of
// overlapping one-shots. A non-looping clip stops playing when its length has
// passed in real (unscaled) time; disabling or deactivating stops it.
class AudioSource : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;

    float volume() const noexcept { return volume_; }
    void setVolume(float v) noexcept;  // clamped to [0, 1]

    void play();
    void stop();
    bool playing() const;
    // Seconds since play() started the clip (wraps when looping).
    float time() const;
    // Plays `c` once over whatever plays; does not change clip or playing().
    void playOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale = 1.f);
    bool oneShotPlaying() const;
    // How often play() and playOneShot() were called, for tools and tests.
    int playCount() const noexcept { return playCount_; }
    int oneShotCount() const noexcept { return oneShotCount_; }

    std::string typeName() const override { return "AudioSource"; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    float volume_ = 1.f;
    bool started_ = false;
    double startedAt_ = 0;
    int playCount_ = 0;
    int oneShotCount_ = 0;
    std::vector<double> oneShotEnds_;
};

}  // namespace plat
