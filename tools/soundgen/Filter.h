#pragma once

namespace Tarvo::Velorun::SoundGen {

// A state-variable filter (trapezoidal form): stable when its cutoff moves every sample, which the
// sweeps of crashes and zaps need.
class Filter {
public:
    struct Output {
        float low;
        float band;
        float high;
    };

    explicit Filter(int sampleRate) : rate(sampleRate) {}

    // Cutoff is clamped below Nyquist; q of 0.707 is flat, higher rings.
    void Set(float cutoffHz, float q);
    Output Process(float input);

private:
    int rate;
    float a1 = 0.0f, a2 = 0.0f, a3 = 0.0f, k = 1.414f;
    float ic1 = 0.0f, ic2 = 0.0f;
};

} // namespace Tarvo::Velorun::SoundGen
