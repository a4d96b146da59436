/*
 * Turns each note's MIDI number into a frequency and plays it into one non-looping buffer of fixed
 * length.
 */
#include "tools/soundgen/Recipes.h"

namespace Tarvo::Velorun::SoundGen {

Buffer Jingle(int sampleRate, double seconds, const std::vector<JingleNote>& notes) {
    Buffer out(sampleRate, seconds, false);
    for (const JingleNote& n : notes) Play(out, n.voice, {n.at, n.length, NoteFrequency(n.midi), n.velocity});
    return out;
}

} // namespace Tarvo::Velorun::SoundGen
