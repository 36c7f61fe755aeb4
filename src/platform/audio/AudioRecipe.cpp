/*
 * Turns a JSON recipe of voices into audio samples. readAudioRecipe loads the text and
 * parseAudioRecipe checks it, giving either an AudioRecipe or a failure that says what is wrong;
 * synthesise then renders the recipe and relies on those checks for a positive length and step.
 * loadAudioClip takes the same reading route but keeps only the name and the length.
 */
#include "platform/audio/AudioRecipe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"
#include "platform/core/TextFile.h"

namespace plat {
namespace {
using nlohmann::json;

// An absent key counts as success and leaves `out` at its default, so a required key needs its own
// check. `out` changes only on success, `err` only on failure. The default minimum admits
// negatives, which synthesise takes as unset for duration and freqEnd.
bool number(const json& o, const char* key, float& out, std::string& err, float min = -1e9f) {
    auto it = o.find(key);
    if (it == o.end()) return true;
    if (!it->is_number()) {
        err = std::string("'") + key + "' must be a number";
        return false;
    }
    float v = it->get<float>();
    if (!std::isfinite(v) || v < min) {
        err = std::string("'") + key + "' is out of range";
        return false;
    }
    out = v;
    return true;
}

bool wave(std::string_view s, AudioRecipe::Wave& out) {
    using W = AudioRecipe::Wave;
    if (s == "sine")
        out = W::Sine;
    else if (s == "square")
        out = W::Square;
    else if (s == "triangle")
        out = W::Triangle;
    else if (s == "saw")
        out = W::Saw;
    else if (s == "noise")
        out = W::Noise;
    else
        return false;
    return true;
}

// Attack, decay to sustain, hold, release over `len` seconds; t in [0, len).
float envelope(const AudioRecipe::Voice& v, float t, float len) {
    // The release lies inside `len`, not after it, so it can be no longer than the note.
    float a = v.attack, d = v.decay, r = std::min(v.release, len);
    float level;
    // A zero attack or decay never divides, since its branch is then empty. With attack 0.1, decay
    // 0.1 and sustain 0.5, t = 0.15 gives 0.75.
    if (t < a)
        level = t / a;
    else if (t < a + d)
        level = 1.f - (1.f - v.sustain) * (t - a) / d;
    else
        level = v.sustain;
    // Scales whatever level has been reached, so a note too short to finish its attack still fades
    // out.
    if (t > len - r && r > 0) level *= std::max(0.f, (len - t) / r);
    return level;
}
}  // namespace

// Counts equal-tempered semitones from A4 = 440 Hz: C5 gives 12 + 0 - 9 = 3, about 523.25 Hz. -1
// marks a bad name, which leaves 0 free to mean a rest.
float noteFrequency(std::string_view name) {
    if (name.size() < 2) return -1.f;
    static constexpr int offsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    char letter = name[0];
    if (letter < 'A' || letter > 'G') return -1.f;
    int semis = offsets[letter - 'A'];
    std::size_t i = 1;
    if (name[i] == '#')
        semis += 1, ++i;
    else if (name[i] == 'b')
        semis -= 1, ++i;
    // Exactly one octave digit must remain. The size test comes first, so "C#" is refused before
    // its end is passed.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return -1.f;
    int octave = name[i] - '0';
    int fromA4 = (octave - 4) * 12 + semis - 9;
    return 440.f * std::pow(2.f, static_cast<float>(fromA4) / 12.f);
}

Result<AudioRecipe> parseAudioRecipe(std::string_view text) {
    using R = Result<AudioRecipe>;
    auto parsed = parseJsonText(text, "recipe");
    if (!parsed) return R::failure(parsed.error());
    json doc = std::move(parsed.value());
    if (!doc.is_object()) return R::failure("not a JSON object");
    if (!doc.contains("format") || doc["format"] != 1) return R::failure("'format' must be 1");
    AudioRecipe r;
    std::string err;
    if (!doc.contains("length")) return R::failure("'length' is missing");
    // The upper limit also bounds the buffer in synthesise: 600 s at 48000 samples per second is
    // 28.8 million floats.
    if (!number(doc, "length", r.length, err, 0.f) || r.length <= 0.f || r.length > 600.f)
        return R::failure("'length' must be a number of seconds above 0 (at most 600)");
    if (!number(doc, "gain", r.gain, err, 0.f)) return R::failure(err);
    auto vs = doc.find("voices");
    // A recipe without voices is valid and renders as silence.
    if (vs != doc.end()) {
        if (!vs->is_array()) return R::failure("'voices' must be a list");
        for (std::size_t i = 0; i < vs->size(); ++i) {
            const json& vj = (*vs)[i];
            std::string where = "voice " + std::to_string(i) + ": ";
            if (!vj.is_object()) return R::failure(where + "not an object");
            AudioRecipe::Voice v;
            if (!vj.contains("wave") || !vj["wave"].is_string() || !wave(vj["wave"].get<std::string>(), v.wave))
                return R::failure(where + "'wave' must be sine, square, triangle, saw or noise");
            if (!number(vj, "freq", v.freq, err, 0.f) || !number(vj, "freqEnd", v.freqEnd, err) ||
                !number(vj, "start", v.start, err, 0.f) || !number(vj, "duration", v.duration, err) ||
                !number(vj, "gain", v.gain, err, 0.f) || !number(vj, "attack", v.attack, err, 0.f) ||
                !number(vj, "decay", v.decay, err, 0.f) || !number(vj, "sustain", v.sustain, err, 0.f) ||
                !number(vj, "release", v.release, err, 0.f) || !number(vj, "step", v.step, err, 0.f))
                return R::failure(where + err);
            // synthesise divides by step to find the current note. The check applies to voices
            // without notes too.
            if (v.step <= 0.f) return R::failure(where + "'step' must be above 0");
            if (auto nt = vj.find("notes"); nt != vj.end()) {
                if (!nt->is_array()) return R::failure(where + "'notes' must be a list");
                for (auto& n : *nt) {
                    if (!n.is_string()) return R::failure(where + "a note must be a name like \"C5\" or \"-\"");
                    auto s = n.get<std::string>();
                    // A rest is stored as 0 Hz, so only a negative value is an error.
                    float f = s == "-" ? 0.f : noteFrequency(s);
                    if (f < 0) return R::failure(where + "'" + s + "' is no note name");
                    v.notes.push_back(f);
                }
            }
            r.voices.push_back(std::move(v));
        }
    }
    return r;
}

std::vector<float> synthesise(const AudioRecipe& r, int rate) {
    auto total = static_cast<std::size_t>(std::ceil(r.length * static_cast<float>(rate)));
    std::vector<float> out(total, 0.f);
    const float dt = 1.f / static_cast<float>(rate);
    // The fixed seed makes a recipe render the same noise every time. The state carries on from
    // one noise voice to the next, so their order affects the samples.
    std::uint32_t noise = 0x9E3779B9u;
    for (const auto& v : r.voices) {
        // A negative duration runs to the end of the recipe, and a longer one is cut there. A
        // voice that starts at or after the end is skipped.
        float dur = v.duration < 0 ? r.length - v.start : std::min(v.duration, r.length - v.start);
        if (dur <= 0) continue;
        auto first = static_cast<std::size_t>(v.start * static_cast<float>(rate));
        auto count = static_cast<std::size_t>(dur * static_cast<float>(rate));
        double phase = 0;
        for (std::size_t k = 0; k < count && first + k < total; ++k) {
            float t = static_cast<float>(k) * dt;
            float freq, env;
            if (!v.notes.empty()) {
                // With step 0.25, t = 0.6 falls in note 2 at local time 0.1; a list of two notes
                // has started over by then.
                auto idx = static_cast<std::size_t>(t / v.step);
                freq = v.notes[idx % v.notes.size()];
                float local = t - static_cast<float>(idx) * v.step;
                // The voice may end in the middle of a note, so the envelope is fitted to the time
                // left and the release still completes.
                env = freq > 0 ? envelope(v, local, std::min(v.step, dur - static_cast<float>(idx) * v.step)) : 0.f;
            } else {
                // The sweep is linear: from 400 to 800 Hz it stands at 600 halfway through.
                freq = v.freqEnd >= 0 ? v.freq + (v.freqEnd - v.freq) * (t / dur) : v.freq;
                env = envelope(v, t, dur);
            }
            // Adding up the phase sample by sample keeps the wave continuous when the frequency
            // changes; computing it from t * freq would make it jump. Whole cycles are dropped, as
            // the shapes below need just the fraction.
            phase += static_cast<double>(freq) * dt;
            phase -= std::floor(phase);
            auto p = static_cast<float>(phase);
            float s = 0;
            switch (v.wave) {
                case AudioRecipe::Wave::Sine: s = std::sin(2.f * std::numbers::pi_v<float> * p); break;
                case AudioRecipe::Wave::Square: s = p < 0.5f ? 1.f : -1.f; break;
                case AudioRecipe::Wave::Triangle: s = 4.f * std::abs(p - 0.5f) - 1.f; break;
                case AudioRecipe::Wave::Saw: s = 2.f * p - 1.f; break;
                case AudioRecipe::Wave::Noise:
                    noise = noise * 1664525u + 1013904223u;
                    // The upper 24 bits divided by 2^23 give 0 to just under 2, which the
                    // subtraction moves to [-1, 1).
                    s = static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.f;
                    break;
            }
            out[first + k] += s * env * v.gain;
        }
    }
    // Clamped only after the voices are summed, so peaks above 1 may still cancel each other out.
    for (float& s : out) s = std::clamp(s * r.gain, -1.f, 1.f);
    return out;
}

Result<AudioRecipe> readAudioRecipe(const std::string& assetsDir, const std::string& name) {
    std::string path = assetsDir + "/audio/" + name + ".json";
    auto text = readTextFile(path, 1u << 20, "audio recipe " + path);
    if (!text) return Result<AudioRecipe>::failure(text.error());
    auto r = parseAudioRecipe(text.value());
    if (!r) return Result<AudioRecipe>::failure("audio recipe " + path + ": " + r.error());
    return r;
}

Result<std::shared_ptr<AudioClip>> loadAudioClip(const std::string& assetsDir, const std::string& name) {
    // The whole recipe is parsed for its length alone, so a faulty voice makes loading fail here
    // as well.
    auto r = readAudioRecipe(assetsDir, name);
    if (!r) return Result<std::shared_ptr<AudioClip>>::failure(r.error());
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->length = r->length;
    return clip;
}

}  // namespace plat
