#pragma once

namespace plat {

class AudioSource;
struct AudioClip;

// Where sources send what they start and stop. Headless runs have none; the
// window's mixer turns these into samples and reads each source's volume itself.
class AudioMixer {
public:
    virtual ~AudioMixer() = default;
    virtual void started(const AudioSource& source, const AudioClip& clip, bool oneShot, float volume) = 0;
    virtual void stopped(const AudioSource& source) = 0;
};

}  // namespace plat
