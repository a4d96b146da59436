/*
 * Holds samples that are built up by adding and then shaped in place. Reads and writes share one
 * index rule, which Mix inherits by going through Add. Filtering, saturation and level changes
 * rewrite the whole buffer, so sound added afterwards misses them.
 */
#include "tools/soundgen/Buffer.h"

#include <algorithm>
#include <cmath>

namespace Tarvo::Velorun::SoundGen {

Buffer::Buffer(int sampleRate, double seconds, bool loop)
    : rate(sampleRate), isLoop(loop), samples(static_cast<size_t>(std::lround(seconds * sampleRate)), 0.0f) {}

float Buffer::At(long index) const {
    const long size = static_cast<long>(samples.size());
    // The % operator keeps the sign, so size is added before a second %: with size 100, index -1
    // becomes 99.
    if (isLoop) return samples[static_cast<size_t>(((index % size) + size) % size)];
    return index >= 0 && index < size ? samples[static_cast<size_t>(index)] : 0.0f;
}

void Buffer::Add(long index, float value) {
    const long size = static_cast<long>(samples.size());
    if (isLoop) {
        samples[static_cast<size_t>(((index % size) + size) % size)] += value;
    } else if (index >= 0 && index < size) {
        samples[static_cast<size_t>(index)] += value;
    }
}

void Buffer::Mix(const Buffer& other, long offset, float gain) {
    for (size_t i = 0; i < other.samples.size(); ++i) Add(offset + static_cast<long>(i), gain * other.samples[i]);
}

void Buffer::HighPass(float cutoffHz) {
    const float a = 1.0f / (1.0f + 6.2831853f * cutoffHz / static_cast<float>(rate));
    float previousIn = 0.0f, previousOut = 0.0f;
    std::vector<float> out(samples.size());
    // The filter state carries into the second pass, which overwrites out; samples stays
    // unfiltered until the end, so both passes read the same input.
    for (int pass = 0; pass < (isLoop ? 2 : 1); ++pass) {
        for (size_t i = 0; i < samples.size(); ++i) {
            previousOut = a * (previousOut + samples[i] - previousIn);
            previousIn = samples[i];
            out[i] = previousOut;
        }
    }
    samples = std::move(out);
}

void Buffer::Saturate(float drive) {
    Normalize(1.0f);
    // Dividing by tanh(drive) maps a peak of 1 back to 1.
    const float scale = 1.0f / std::tanh(drive);
    for (float& s : samples) s = std::tanh(drive * s) * scale;
}

void Buffer::Normalize(float peak) {
    float largest = 0.0f;
    for (float s : samples) largest = std::max(largest, std::fabs(s));
    if (largest <= 0.0f) return;
    const float gain = peak / largest;
    for (float& s : samples) s *= gain;
}

void Buffer::FadeOutTail(double seconds) {
    const size_t length = std::min(samples.size(), static_cast<size_t>(seconds * rate));
    // Counts back from the end: with length 4, the last sample is multiplied by 0 and those before
    // it by 0.25, 0.5 and 0.75.
    for (size_t i = 0; i < length; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(length);
}

} // namespace Tarvo::Velorun::SoundGen
