#pragma once

#include <cstddef>
#include <vector>

namespace Tarvo::Velorun::SoundGen {

// Mono samples at one rate. A loop buffer is circular: what is written past its end lands at its
// start, so a note or echo that rings over the loop point is heard where the loop joins and the
// loop has no seam.
class Buffer {
public:
    Buffer(int sampleRate, double seconds, bool loop);

    int SampleRate() const { return rate; }
    bool IsLoop() const { return isLoop; }
    size_t Size() const { return samples.size(); }
    const std::vector<float>& Samples() const { return samples; }
    float At(long index) const;

    // Adds to the sample at `index` (wrapped in a loop, dropped outside a one-shot).
    void Add(long index, float value);
    // Adds `other` from `offset` on, scaled by `gain`.
    void Mix(const Buffer& other, long offset, float gain);

    // Filters with a one-pole high pass at `cutoffHz`; a loop is run twice so its join carries the
    // filter's state over.
    void HighPass(float cutoffHz);
    // Scales to full scale, then saturates softly: loud parts are rounded off instead of clipped.
    void Saturate(float drive);
    // Scales so the largest magnitude is `peak`. Silence stays silence.
    void Normalize(float peak);
    // Fades the last `seconds` of a one-shot to zero, so a cut tail does not click.
    void FadeOutTail(double seconds);

private:
    int rate;
    bool isLoop;
    std::vector<float> samples;
};

} // namespace Tarvo::Velorun::SoundGen
