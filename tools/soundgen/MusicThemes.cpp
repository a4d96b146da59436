#include "tools/soundgen/Recipes.h"
#include "tools/soundgen/Song.h"

#include <string>
#include <vector>

namespace Tarvo::Velorun::SoundGen {

namespace {

// A triad by its root's MIDI number; minor when `minor`.
struct Chord {
    int root;
    bool minor;
    int Third() const { return root + (minor ? 3 : 4); }
    int Fifth() const { return root + 7; }
};

constexpr Chord C{48, false}, F{53, false}, G{55, false}, Am{57, true};

std::string Repeat(const std::string& bar, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += bar + " | ";
    return out;
}

// Eighths that jump between the root and its octave: the pump that drives the race.
std::string OctaveBass(const std::vector<Chord>& chords) {
    std::string out;
    for (const Chord& c : chords) {
        const std::string low = NoteName(c.root - 12), high = NoteName(c.root);
        out += low + " " + high + " " + low + " " + high + " " + low + " " + high + " " + low + " " + high + " | ";
    }
    return out;
}

// Quarter notes on the root, with a step to the fifth before the next bar.
std::string WalkingBass(const std::vector<Chord>& chords) {
    std::string out;
    for (const Chord& c : chords) {
        const std::string root = NoteName(c.root - 12);
        out += root + " - " + root + " " + NoteName(c.root - 5) + " | ";
    }
    return out;
}

// Sixteenths up and down the chord over two octaves.
std::string Arpeggio(const std::vector<Chord>& chords, int octaveUp) {
    std::string out;
    for (const Chord& c : chords) {
        const int r = c.root + 12 * octaveUp;
        const int tones[] = {r, c.Third() + 12 * octaveUp, c.Fifth() + 12 * octaveUp, r + 12};
        for (int i : {0, 1, 2, 3, 2, 1, 0, 1, 0, 1, 2, 3, 2, 3, 2, 1}) out += NoteName(tones[i]) + " ";
        out += "| ";
    }
    return out;
}

// The chord held for the bar, voiced around middle C.
std::string Pads(const std::vector<Chord>& chords) {
    std::string out;
    for (const Chord& c : chords) out += NoteName(c.root + 12) + "+" + NoteName(c.Third() + 12) + "+" + NoteName(c.Fifth()) + " - - - | ";
    return out;
}

} // namespace

Buffer RaceTheme(int sampleRate) {
    // Sixteen bars at 150 beats a minute: 25.6 s, a whole race hears the tune once through.
    const std::vector<Chord> chords = {C, G, Am, F, C, G, F, G, Am, F, C, G, Am, F, G, G};
    Song song(150.0, 16);
    const std::string kick = "x . . . x . . . x . . . x . . .";
    const std::string kickFill = "x . . . x . . . x . . x . . . .";
    song.AddTrack(Voice::Kick, 0.25, Repeat(kick, 7) + kickFill + " | " + Repeat(kick, 7) + kickFill, 1.0f);
    const std::string clap = ". . . . x . . . . . . . x . . .";
    song.AddTrack(Voice::Clap, 0.25, Repeat(clap, 7) + ". . . . x . . . . . . . . . . . | " + Repeat(clap, 7) + ". . . . x . . . . . . . . . . .", 0.55f);
    // The fill that turns each half over: a snare roll rising into the next bar.
    const std::string rest = Repeat(". . . . . . . . . . . . . . . .", 7);
    const std::string roll = ". . . . . . . . x . o o x o x x";
    song.AddTrack(Voice::Snare, 0.25, rest + roll + " | " + rest + roll, 0.5f);
    song.AddTrack(Voice::HiHat, 0.25, Repeat("x o o o x o o o x o o o x o o x", 16), 0.35f);
    song.AddTrack(Voice::OpenHat, 0.25, Repeat(". . x . . . x . . . x . . . x .", 16), 0.3f);
    song.AddTrack(Voice::Bass, 0.5, OctaveBass(chords), 0.75f);
    song.AddTrack(Voice::Pluck, 0.25, Arpeggio(chords, 1), 0.18f, 0.3f);
    song.AddTrack(Voice::Lead, 0.5,
                  "E5 - G5 - C6 - G5 - | D5 - G5 - B5 - A5 G5 | A5 - - E5 A5 - C6 - | C6 - A5 - F5 - G5 - | "
                  "E5 G5 C6 - E6 - D6 C6 | D6 - B5 - G5 - B5 D6 | C6 - A5 F5 A5 - C6 - | B5 - - - . . G5 A5 | "
                  "C6 - - B5 A5 - E5 - | F5 - A5 - C6 - A5 - | G5 - - E5 G5 - C6 - | B5 - - A5 G5 - D5 - | "
                  "E5 - A5 - C6 - E6 - | F6 - E6 - C6 - A5 - | D6 - B5 - G5 - B5 - | D6 - - - . . . .",
                  0.5f, 0.25f);
    return song.Render(sampleRate);
}

Buffer MenuTheme(int sampleRate) {
    // Twelve bars at 128 beats a minute: 22.5 s of an easy groove under the garage and the start screen.
    const std::vector<Chord> chords = {C, Am, F, G, C, Am, F, G, F, G, Am, G};
    Song song(128.0, 12);
    song.AddTrack(Voice::Kick, 0.25, Repeat("x . . . . . . . x . x . . . . .", 12), 0.85f);
    song.AddTrack(Voice::Clap, 0.25, Repeat(". . . . x . . . . . . . x . . .", 12), 0.35f);
    song.AddTrack(Voice::HiHat, 0.25, Repeat("x . o . x . o . x . o . x . o o", 12), 0.3f);
    song.AddTrack(Voice::Bass, 1.0, WalkingBass(chords), 0.7f);
    song.AddTrack(Voice::Pad, 1.0, Pads(chords), 0.45f);
    song.AddTrack(Voice::Pluck, 0.25, Arpeggio(chords, 1), 0.12f, 0.35f);
    song.AddTrack(Voice::Bell, 0.5,
                  "G5 - E5 - C6 - - - | A5 - - - E5 - C5 - | F5 - A5 - C6 - A5 - | B5 - - - D6 - - - | "
                  "E6 - D6 - C6 - G5 - | A5 - C6 - E6 - - - | F6 - E6 - C6 - A5 - | B5 - - - . . . . | "
                  "A5 - C6 - F6 - - E6 | D6 - B5 - G5 - - - | C6 - E6 - A6 - G6 - | F6 - E6 - D6 - B5 -",
                  0.5f, 0.3f);
    return song.Render(sampleRate);
}

} // namespace Tarvo::Velorun::SoundGen
