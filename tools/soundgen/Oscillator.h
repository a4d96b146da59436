#pragma once

namespace Tarvo::Velorun::SoundGen {

enum class Wave { Sine, Triangle, Saw, Square, Pulse };

// One band-limited oscillator. Its phase carries over between calls, so a frequency that changes every
// sample (a sweep, a vibrato) stays smooth.
class Oscillator {
public:
    explicit Oscillator(int sampleRate, double startPhase = 0.0) : rate(sampleRate), phase(startPhase) {}

    // The next sample at `frequencyHz`; Pulse is a 25 % pulse.
    float Next(Wave wave, float frequencyHz);

private:
    int rate;
    double phase;
};

} // namespace Tarvo::Velorun::SoundGen
