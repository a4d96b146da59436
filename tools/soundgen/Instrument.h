#pragma once

#include "tools/soundgen/Buffer.h"

namespace Tarvo::Velorun::SoundGen {

enum class Voice { Kick, Snare, Clap, HiHat, OpenHat, Bass, Lead, Pad, Pluck, Bell };

// One note: when it starts and how long its key is held, in seconds; pitch in hertz (drums ignore it).
struct Note {
    double at;
    double length;
    float frequency;
    float velocity;
};

// The frequency of a MIDI note number (69 is A4, 440 Hz).
float NoteFrequency(int midi);

// Renders `note` on `voice` into `out`, adding to what is there. Its release rings past the note's
// length; in a loop buffer the ring wraps to the start.
void Play(Buffer& out, Voice voice, const Note& note);

} // namespace Tarvo::Velorun::SoundGen
