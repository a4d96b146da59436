#include "tools/soundgen/Buffer.h"
#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Oscillator.h"
#include "tools/soundgen/Song.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

using namespace Tarvo::Velorun::SoundGen;

// Writes past the end of a loop land at its start (a ringing note is heard over the join); a
// one-shot drops them.
TEST(SoundGenBuffer, LoopWrapsWritesAndOneShotDropsThem) {
    Buffer loop(10, 1.0, true), shot(10, 1.0, false);
    for (Buffer* b : {&loop, &shot}) {
        b->Add(12, 1.0f);
        b->Add(-1, 2.0f);
    }
    EXPECT_EQ(loop.At(2), 1.0f);
    EXPECT_EQ(loop.At(9), 2.0f);
    for (long i = 0; i < 10; ++i) EXPECT_EQ(shot.At(i), 0.0f) << i;
}

// A loop's high pass carries its state over the join, so a loop without offset comes out as it went in
// at the start as much as at the end.
TEST(SoundGenBuffer, LoopHighPassRemovesOffsetWithoutASeam) {
    Buffer loop(1000, 1.0, true);
    for (long i = 0; i < 1000; ++i) loop.Add(i, 0.5f + 0.3f * std::sin(6.2831853f * 10.0f * i / 1000.0f));
    loop.HighPass(1.0f);
    double sum = 0.0;
    for (float s : loop.Samples()) sum += s;
    EXPECT_NEAR(sum / 1000.0, 0.0, 0.01);
    EXPECT_NEAR(loop.At(0), loop.At(999) + (loop.At(1) - loop.At(0)), 0.01);
}

TEST(SoundGenBuffer, SaturateAndNormalizeKeepTheRequestedPeak) {
    Buffer b(100, 1.0, false);
    for (long i = 0; i < 100; ++i) b.Add(i, 3.0f * std::sin(0.3f * i));
    b.Saturate(2.0f);
    b.Normalize(0.89f);
    float peak = 0.0f;
    for (float s : b.Samples()) peak = std::max(peak, std::fabs(s));
    EXPECT_NEAR(peak, 0.89f, 1e-6f);
    Buffer silent(100, 1.0, false);
    silent.Normalize(0.89f);
    for (float s : silent.Samples()) EXPECT_EQ(s, 0.0f);
}

double Rms(Wave wave, float hz, float cutoff) {
    const int rate = 22050;
    Oscillator osc(rate);
    Filter filter(rate);
    filter.Set(cutoff, 0.707f);
    double sum = 0.0;
    for (int i = 0; i < rate; ++i) {
        const float out = filter.Process(osc.Next(wave, hz)).low;
        if (i > rate / 2) sum += out * out;
    }
    return std::sqrt(sum / (rate / 2));
}

TEST(SoundGenFilter, LowPassKeepsLowTonesAndCutsHighOnes) {
    EXPECT_NEAR(Rms(Wave::Sine, 100.0f, 2000.0f), std::sqrt(0.5), 0.02);
    EXPECT_LT(Rms(Wave::Sine, 8000.0f, 500.0f), 0.02);
}

// Band-limited waves keep their shape's level: a saw and a square have the RMS their shapes give.
TEST(SoundGenOscillator, WavesHaveTheirShapesLevel) {
    const struct {
        Wave wave;
        double rms;
    } cases[] = {{Wave::Sine, std::sqrt(0.5)}, {Wave::Triangle, 1.0 / std::sqrt(3.0)}, {Wave::Saw, 1.0 / std::sqrt(3.0)}, {Wave::Square, 1.0}};
    for (const auto& c : cases) EXPECT_NEAR(Rms(c.wave, 220.0f, 10000.0f), c.rms, 0.06) << static_cast<int>(c.wave);
}

TEST(SoundGenSong, PatternsMustFillTheLoopAndNameRealNotes) {
    const struct {
        const char* pattern;
        bool valid;
    } cases[] = {
        {"C4 - - - | E4 . G4 -", true},   // eight eighths: one bar
        {"C4 - - -", false},              // half a bar
        {"C4 - - - | E4 . G4 - | x", false},
        {"H4 - - - | E4 . G4 -", false},  // no such note
        {"C - - - | E4 . G4 -", false},   // no octave
        {"C4+E4+G4 - - - | x o . .", true},
    };
    for (const auto& c : cases) {
        Song song(120.0, 1);
        if (c.valid) {
            EXPECT_NO_THROW(song.AddTrack(Voice::Pluck, 0.5, c.pattern, 1.0f)) << c.pattern;
        } else {
            EXPECT_THROW(song.AddTrack(Voice::Pluck, 0.5, c.pattern, 1.0f), std::invalid_argument) << c.pattern;
        }
    }
}

TEST(SoundGenSong, NoteNamesRoundTrip) {
    EXPECT_EQ(NoteName(60), "C4");
    EXPECT_EQ(NoteName(69), "A4");
    EXPECT_EQ(NoteName(61), "C#4");
    EXPECT_EQ(NoteName(35), "B1");
}

// A held note sounds for its whole hold: the end of a note held across the bar is louder than a rest.
TEST(SoundGenSong, HoldLengthensTheNote) {
    auto tail = [](const char* pattern) {
        Song song(120.0, 1);
        song.AddTrack(Voice::Lead, 1.0, pattern, 1.0f);
        const Buffer b = song.Render(8000);
        double sum = 0.0;
        for (long i = 8400; i < 9400; ++i) sum += std::fabs(b.At(i)); // inside the third beat
        return sum;
    };
    EXPECT_GT(tail("C5 - - ."), 20.0 * tail("C5 . . ."));
}

} // namespace
