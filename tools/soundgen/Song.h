#pragma once

#include "tools/soundgen/Buffer.h"
#include "tools/soundgen/Instrument.h"

#include <string>
#include <vector>

namespace Tarvo::Velorun::SoundGen {

// A loop of whole 4/4 bars played by tracks of step patterns. A pattern is a line of tokens, one per
// step: a note name ("C4", "F#5", "Bb3"), notes sounded together ("C4+E4+G4"), "x" (a hit), "o" (a
// soft hit), "-" (hold the previous step's notes one step longer), "." (rest); "|" between bars is
// only for the reader.
class Song {
public:
    Song(double beatsPerMinute, int bars);

    double Seconds() const;

    // `stepBeats` is a step's length in beats (0.25 for sixteenths); `echo` is the level of a
    // dotted-eighth echo with three repeats. Throws when the pattern does not fill the loop exactly.
    void AddTrack(Voice voice, double stepBeats, const std::string& pattern, float gain, float echo = 0.0f);

    // The mixed loop: circular, so every ring and echo over the end sounds at the start.
    Buffer Render(int sampleRate) const;

private:
    struct Track {
        Voice voice;
        float gain;
        float echo;
        std::vector<Note> notes;
    };

    double beatSeconds;
    int barCount;
    std::vector<Track> tracks;
};

// Note name of a MIDI number, as patterns write it ("C4" for 60).
std::string NoteName(int midi);

} // namespace Tarvo::Velorun::SoundGen
