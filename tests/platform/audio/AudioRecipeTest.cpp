/*
 * Follows a sound from JSON recipe to samples: parseAudioRecipe turns text into a recipe or an
 * error, and synthesise renders the recipe as floats at a given sample rate. Tone and melody are
 * judged from the samples themselves, with zero crossings for pitch and peak or mean square for
 * level. The last test loads the shipped recipes by name.
 */
#include "platform/audio/AudioRecipe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace plat {
namespace {

TEST(AudioRecipeTest, NoteNamesGiveEqualTemperedFrequencies) {
    struct Case {
        const char* name;
        float hz;
    } cases[] = {{"A4", 440.f},  {"A5", 880.f}, {"C4", 261.63f}, {"C#5", 554.37f}, {"Eb3", 155.56f},
                 {"G2", 98.00f}, {"H4", -1},    {"A", -1},       {"A44", -1},      {"c4", -1}};
    // Pitch is 440 Hz times 2 to the power n/12 for n semitones from A4, so C4 at n = -9 is
    // 261.63. A letter past G, a lower-case letter, a missing octave or a two-digit one gives -1,
    // which can't be mistaken for a pitch.
    for (auto [name, hz] : cases) EXPECT_NEAR(noteFrequency(name), hz, 0.01f) << name;
}

TEST(AudioRecipeTest, BadRecipesAreRefusedWithAReason) {
    struct Case {
        const char* json;
        const char* reason;
    } cases[] = {
        {"not json", "JSON"},
        {R"({"length": 1})", "format"},
        {R"({"format": 2, "length": 1})", "format"},
        {R"({"format": 1})", "length"},
        {R"({"format": 1, "length": -1})", "length"},
        {R"({"format": 1, "length": "long"})", "length"},
        {R"({"format": 1, "length": 1, "voices": {}})", "voices"},
        {R"({"format": 1, "length": 1, "voices": [{"freq": 3}]})", "wave"},
        {R"({"format": 1, "length": 1, "voices": [{"wave": "sine", "freq": "x"}]})", "freq"},
        {R"({"format": 1, "length": 1, "voices": [{"wave": "sine", "notes": ["Q9"]}]})", "Q9"},
        {R"({"format": 1, "length": 1, "voices": [{"wave": "sine", "step": 0}]})", "step"},
    };
    for (auto [json, reason] : cases) {
        auto r = parseAudioRecipe(json);
        ASSERT_FALSE(r.ok()) << json;
        EXPECT_NE(r.error().find(reason), std::string::npos) << json << " -> " << r.error();
    }
}

// Counts upward zero crossings of samples [from, to).
int rises(const std::vector<float>& s, std::size_t from, std::size_t to) {
    // Each sample is compared with the one before it, so a cycle that starts right at from is not
    // counted. The result can fall one short of the true number, which the callers' tolerances
    // allow.
    int n = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ++n;
    return n;
}

TEST(AudioRecipeTest, ToneHasItsLengthPitchAndEnvelope) {
    auto r = parseAudioRecipe(R"({"format": 1, "length": 0.5, "gain": 0.5,
        "voices": [{"wave": "sine", "freq": 440, "attack": 0.1, "release": 0.1}]})");
    ASSERT_TRUE(r.ok()) << r.error();
    auto s = synthesise(r.value(), 8000);
    ASSERT_EQ(s.size(), 4000u);
    EXPECT_NEAR(rises(s, 0, 4000), 220, 1);  // 440 Hz for 0.5 s
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    EXPECT_NEAR(peak, 0.5f, 0.01f);
    EXPECT_LT(std::abs(s[1]), 0.01f);     // attack starts from silence
    EXPECT_LT(std::abs(s[3999]), 0.01f);  // release ends in silence
}

TEST(AudioRecipeTest, MelodyRestsAreSilentAndNotesRepeat) {
    auto r = parseAudioRecipe(R"({"format": 1, "length": 2,
        "voices": [{"wave": "square", "notes": ["A4", "-"], "step": 0.5}]})");
    ASSERT_TRUE(r.ok()) << r.error();
    auto s = synthesise(r.value(), 8000);
    // Mean square over a window. At 8000 samples a second a 0.5 s step is 4000 samples: the note
    // fills 0 to 4000, the rest 4000 to 8000, and the pattern repeats from 8000. The note windows
    // leave out 400 samples at each end to stay clear of the note's edges.
    auto energy = [&](std::size_t a, std::size_t b) {
        float e = 0;
        for (std::size_t i = a; i < b; ++i) e += s[i] * s[i];
        return e / static_cast<float>(b - a);
    };
    EXPECT_GT(energy(400, 3600), 0.5f);    // first A4
    EXPECT_EQ(energy(4000, 8000), 0.f);    // rest
    EXPECT_GT(energy(8400, 11600), 0.5f);  // the pattern again
    EXPECT_NEAR(rises(s, 8000, 12000), 220, 2);
}

TEST(AudioRecipeTest, ShippedRecipesLoadAndGiveTheirLength) {
    std::string assets = GB_SOURCE_ASSETS;
    int n = 0;
    for (auto& f : std::filesystem::directory_iterator(assets + "/audio")) {
        if (f.path().extension() != ".json") continue;
        ++n;
        auto clip = loadAudioClip(assets, f.path().stem().string());
        ASSERT_TRUE(clip.ok()) << clip.error();
        auto r = readAudioRecipe(assets, f.path().stem().string());
        EXPECT_EQ(clip.value()->length, r->length);
        EXPECT_FALSE(r->voices.empty()) << f.path();
    }
    // Without a minimum count, a folder with no recipes would let the loop pass having checked
    // nothing.
    EXPECT_GE(n, 5);
    EXPECT_FALSE(loadAudioClip(assets, "no-such-sound").ok());
}

}  // namespace
}  // namespace plat
