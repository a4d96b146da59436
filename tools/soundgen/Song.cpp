/*
 * Parses step patterns into timed notes and renders them as one loop. AddTrack turns steps into
 * seconds at the song's tempo and stores a track only if its pattern fills the bars exactly;
 * Render then plays each track into its own buffer, mixes it with its echoes, and saturates and
 * high-passes the sum.
 */
#include "tools/soundgen/Song.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace Tarvo::Velorun::SoundGen {

namespace {

int ParseNote(const std::string& token) {
    static const int semitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (token.empty() || token[0] < 'A' || token[0] > 'G') throw std::invalid_argument("bad note '" + token + "'");
    int pitch = semitones[token[0] - 'A'];
    size_t i = 1;
    if (i < token.size() && (token[i] == '#' || token[i] == 'b')) pitch += token[i++] == '#' ? 1 : -1;
    if (i >= token.size()) throw std::invalid_argument("note '" + token + "' has no octave");
    // Octaves count from C and 60 is C4: "F#5" gives 12 * 6 + 6 = 78.
    return 12 * (std::stoi(token.substr(i)) + 1) + pitch;
}

} // namespace

// Writes sharps only, in the form ParseNote reads back; `midi` must be 0 or more.
std::string NoteName(int midi) {
    static const char* const names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    return names[midi % 12] + std::to_string(midi / 12 - 1);
}

Song::Song(double beatsPerMinute, int bars) : beatSeconds(60.0 / beatsPerMinute), barCount(bars) {}

double Song::Seconds() const { return beatSeconds * 4.0 * barCount; }

void Song::AddTrack(Voice voice, double stepBeats, const std::string& pattern, float gain, float echo) {
    Track track{voice, gain, echo, {}};
    std::istringstream tokens(pattern);
    std::string token;
    size_t sounding = 0; // notes of the last step, which "-" lengthens
    int step = 0;
    const double stepSeconds = stepBeats * beatSeconds;
    while (tokens >> token) {
        if (token == "|") continue;
        if (token == "-") {
            for (size_t i = sounding; i < track.notes.size(); ++i) track.notes[i].length += stepSeconds;
        } else if (token == ".") {
            // The range of sounding notes becomes empty, so a "-" after a rest lengthens nothing.
            sounding = track.notes.size();
        } else {
            sounding = track.notes.size();
            const double at = step * stepSeconds;
            if (token == "x" || token == "o") {
                track.notes.push_back({at, stepSeconds, 0.0f, token == "x" ? 1.0f : 0.55f});
            } else {
                std::istringstream chord(token);
                std::string name;
                while (std::getline(chord, name, '+')) track.notes.push_back({at, stepSeconds, NoteFrequency(ParseNote(name)), 1.0f});
            }
        }
        ++step;
    }
    const double filled = step * stepBeats;
    // Checked before the track is stored, so a bad pattern leaves the song unchanged. Sixteen
    // steps of 0.25 fill one bar; the tolerance absorbs rounding in the step length.
    if (std::fabs(filled - 4.0 * barCount) > 1e-9)
        throw std::invalid_argument("pattern fills " + std::to_string(filled) + " beats of " + std::to_string(4 * barCount));
    tracks.push_back(std::move(track));
}

Buffer Song::Render(int sampleRate) const {
    Buffer mix(sampleRate, Seconds(), true);
    const long echoDelay = std::lround(0.75 * beatSeconds * sampleRate);
    for (const Track& track : tracks) {
        // A buffer per track lets its echoes repeat that track alone, at its own level.
        Buffer part(sampleRate, Seconds(), true);
        for (const Note& note : track.notes) Play(part, track.voice, note);
        mix.Mix(part, 0, track.gain);
        float repeat = track.echo;
        // With a gain of 0.5 and an echo of 0.25 the repeats come in at 0.125, 0.0625 and 0.03125.
        for (int tap = 1; tap <= 3 && repeat > 0.0f; ++tap, repeat *= 0.5f) mix.Mix(part, tap * echoDelay, track.gain * repeat);
    }
    mix.Saturate(1.3f);
    // Saturation of an uneven wave leaves an offset; the high pass takes it out.
    mix.HighPass(20.0f);
    return mix;
}

} // namespace Tarvo::Velorun::SoundGen
