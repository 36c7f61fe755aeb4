// Reflection of the engine's own components that scene files use.
#include "platform/audio/AudioSource.h"
#include "platform/data/Assets.h"
#include "platform/reflect/Reflection.h"

namespace plat {
namespace {

// Volume is set through setVolume, while the other three values are bound directly to members.
void describeAudioSource(Schema<AudioSource>& s) {
    s.field("clip", &AudioSource::clip);
    s.field("loop", &AudioSource::loop);
    s.field("playOnAwake", &AudioSource::playOnAwake);
    s.property("volume", &AudioSource::volume, &AudioSource::setVolume);
    s.op("Play", &AudioSource::play);
    s.op("Stop", &AudioSource::stop);
    s.op("isPlaying", &AudioSource::playing);
}

// Initializing this constant performs the registration when the program's static objects are set
// up, so nothing has to call it.
const bool registered = Reflection::registerComponent<AudioSource>("AudioSource", &describeAudioSource);

}  // namespace
}  // namespace plat
