/*
 * Synthesises a one-shot sweep by summing a tone and noise, passing them through a gliding
 * low-pass filter and shaping the result with an envelope. The oscillators, noise and filter are
 * created once and stepped sample by sample, so each sample builds on the ones before it.
 */
#include "tools/soundgen/Envelope.h"
#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Recipes.h"

#include <cmath>

namespace Tarvo::Velorun::SoundGen {

Buffer Sweep(int sampleRate, const SweepSpec& spec) {
    Buffer out(sampleRate, spec.seconds, false);
    const float dt = 1.0f / static_cast<float>(sampleRate);
    const float length = static_cast<float>(spec.seconds);
    Oscillator tone(sampleRate), wobble(sampleRate);
    Noise noise(spec.seed);
    Filter filter(sampleRate);
    for (size_t n = 0; n < out.Size(); ++n) {
        const float t = static_cast<float>(n) * dt;
        const float progress = t / length;
        // Glides are exponential: equal steps in pitch per unit of time, as the ear hears them.
        // A noise-only sweep has no pitch to glide.
        const float glide = spec.fromHz > 0.0f ? spec.fromHz * std::pow(spec.toHz / spec.fromHz, progress) : 0.0f;
        const float hz = glide * (1.0f + spec.wobbleDepth * wobble.Next(Wave::Sine, spec.wobbleHz));
        // Glides by ratio like the pitch; filterFromHz must be above zero because it divides.
        filter.Set(spec.filterFromHz * std::pow(spec.filterToHz / spec.filterFromHz, progress), spec.q);
        const float raw = spec.toneLevel * tone.Next(spec.wave, hz) + spec.noiseLevel * noise.Next();
        // obs_laser_zap passes 0.4 - 0.15 = 0.25 s here, so spec.release should be shorter than
        // the sound.
        const float level = Envelope::Adsr(t, length - spec.release, spec.attack, 10.0f, 1.0f, spec.release / 4.0f);
        out.Add(static_cast<long>(n), filter.Process(raw).low * level);
    }
    return out;
}

} // namespace Tarvo::Velorun::SoundGen
