#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Result.h"

namespace plat {

// A sound described as data (assets/audio/<name>.json), synthesised at load
// so the game ships no sample files. Format 1:
//
//   { "format": 1, "length": 0.12, "gain": 0.8,
//     "voices": [ { "wave": "sine", "freq": 880, "freqEnd": 660,
//                   "start": 0, "duration": 0.12, "gain": 1,
//                   "attack": 0.005, "decay": 0.03, "sustain": 0.5, "release": 0.05,
//                   "notes": ["C5", "E5", "-", "G5"], "step": 0.25 } ] }
//
// length (seconds, > 0) is the clip's length; a looping clip wraps there.
// wave: sine, square, triangle, saw or noise. freq glides linearly to freqEnd
// over the voice. With "notes" the voice plays one note (or "-" rest) per
// `step` seconds, repeating to fill its duration, the envelope per note.
// Everything but format, length and each voice's wave has a default.
struct AudioRecipe {
    enum class Wave { Sine, Square, Triangle, Saw, Noise };
    struct Voice {
        Wave wave = Wave::Sine;
        float freq = 440.f, freqEnd = -1.f;  // Hz; freqEnd < 0: no glide
        float start = 0.f, duration = -1.f;  // seconds; duration < 0: to the clip's end
        float gain = 1.f;
        float attack = 0.005f, decay = 0.f, sustain = 1.f, release = 0.01f;
        std::vector<float> notes;  // Hz, 0 = rest
        float step = 0.25f;        // seconds per note
    };
    float length = 1.f;
    float gain = 1.f;
    std::vector<Voice> voices;
};

Result<AudioRecipe> parseAudioRecipe(std::string_view json);
// Mono samples in [-1, 1], length * sampleRate of them. Noise is seeded, so a
// recipe always sounds the same.
std::vector<float> synthesise(const AudioRecipe& recipe, int sampleRate);
// "A4" = 440 Hz, "C#5", "Eb3"...; negative for a name that is no note.
float noteFrequency(std::string_view name);
// Reads <assetsDir>/audio/<name>.json: a clip with the recipe's name and length.
Result<std::shared_ptr<AudioClip>> loadAudioClip(const std::string& assetsDir, const std::string& name);
Result<AudioRecipe> readAudioRecipe(const std::string& assetsDir, const std::string& name);

}  // namespace plat
