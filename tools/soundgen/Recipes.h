#pragma once

#include "tools/soundgen/Buffer.h"
#include "tools/soundgen/Instrument.h"
#include "tools/soundgen/Oscillator.h"

#include <cstdint>
#include <vector>

namespace Tarvo::Velorun::SoundGen {

// The engine as a loop of firing pulses, each a decaying ring of the exhaust's resonances. The loop
// holds a whole number of four-cylinder cycles, so it repeats without a seam at any pitch.
struct EngineTone {
    int firings = 0;       // pulses in the loop, a multiple of 4: each cylinder's pulse repeats exactly
    double seconds = 0;    // loop length
    float resonanceHz = 0; // main exhaust resonance
    float overtoneHz = 0;  // second, brighter resonance
    float ring = 0;        // pulse decay time as a fraction of the firing period
    float body = 0;        // level of the pure firing tone that gives weight on small speakers
    float rasp = 0;        // level of noise that rides on each pulse
    float raspHz = 0;      // centre of that noise band
    float lowpassHz = 0;
    uint32_t seed = 0;
};
Buffer EngineLayer(int sampleRate, const EngineTone& tone);

// Anything struck: a falling thump, a burst of noise whose brightness falls, ringing modes (metal,
// plastic, wood), random cracks (splinters, debris) and glass.
struct ImpactSpec {
    double seconds = 0;
    float thumpFromHz = 0, thumpToHz = 0, thumpTau = 0, thumpLevel = 0;
    float noiseFromHz = 0, noiseToHz = 0, noiseTau = 0, noiseLevel = 0;
    std::vector<float> modesHz = {};
    float modeTau = 0, modeLevel = 0;
    int cracks = 0;
    float crackHz = 0, crackSpread = 0, crackLevel = 0;
    int glassBits = 0;
    float glassLevel = 0;
    float drive = 0; // saturation: higher is punchier and rougher
    uint32_t seed = 0;
};
Buffer Impact(int sampleRate, const ImpactSpec& spec);

// A tone and a band of noise gliding from one pitch to another: zaps, motors, whooshes, blow-offs.
struct SweepSpec {
    double seconds = 0;
    Wave wave = Wave::Sine;
    float fromHz = 0, toHz = 0, toneLevel = 0;
    float noiseLevel = 0;
    float filterFromHz = 0, filterToHz = 0, q = 0;
    float attack = 0, release = 0;
    float wobbleHz = 0, wobbleDepth = 0; // a buzz or a motor's flutter, as a fraction of the pitch
    uint32_t seed = 0;
};
Buffer Sweep(int sampleRate, const SweepSpec& spec);

// Notes on the music's instruments, for stings and fanfares.
struct JingleNote {
    Voice voice;
    double at = 0, length = 0;
    int midi = 0; // ignored by drums
    float velocity = 0;
};
Buffer Jingle(int sampleRate, double seconds, const std::vector<JingleNote>& notes);

// The two music loops.
Buffer MenuTheme(int sampleRate);
Buffer RaceTheme(int sampleRate);

} // namespace Tarvo::Velorun::SoundGen
