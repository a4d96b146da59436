/*
 * Builds a struck sound in three passes over one buffer: a main loop of thump, noise burst and
 * ringing modes, then scattered cracks, then glass pings, with saturation last over the sum. One
 * noise generator feeds the passes in turn, so a given spec repeats exactly, and a change to the
 * length or the crack count also moves the glass pings that follow.
 */
#include "tools/soundgen/Envelope.h"
#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Oscillator.h"
#include "tools/soundgen/Recipes.h"

#include <cmath>

namespace Tarvo::Velorun::SoundGen {

Buffer Impact(int sampleRate, const ImpactSpec& spec) {
    Buffer out(sampleRate, spec.seconds, false);
    const float dt = 1.0f / static_cast<float>(sampleRate);
    Noise noise(spec.seed);
    Oscillator thump(sampleRate);
    Filter burst(sampleRate);
    std::vector<Oscillator> modes(spec.modesHz.size(), Oscillator(sampleRate));
    for (size_t n = 0; n < out.Size(); ++n) {
        const float t = static_cast<float>(n) * dt;
        // Pitch falls with 0.4 of the loudness time constant, so the thump settles near
        // `thumpToHz` while it still sounds.
        const float thumpHz = spec.thumpToHz + (spec.thumpFromHz - spec.thumpToHz) * std::exp(-t / (0.4f * spec.thumpTau));
        float value = spec.thumpLevel * thump.Next(Wave::Sine, thumpHz) * Envelope::Strike(t, 0.001f, spec.thumpTau);
        const float fall = std::exp(-t / spec.noiseTau);
        burst.Set(spec.noiseToHz + (spec.noiseFromHz - spec.noiseToHz) * fall, 0.8f);
        value += spec.noiseLevel * burst.Process(noise.Next()).low * Envelope::Strike(t, 0.0005f, spec.noiseTau);
        for (size_t m = 0; m < modes.size(); ++m) {
            // Higher modes die sooner, as they do in a struck plate.
            const float tau = spec.modeTau / (1.0f + 0.5f * static_cast<float>(m));
            value += spec.modeLevel * modes[m].Next(Wave::Sine, spec.modesHz[m]) * Envelope::Strike(t, 0.0008f, tau) / (1.0f + 0.3f * m);
        }
        out.Add(static_cast<long>(n), value);
    }
    // Cracks: short bands of noise at random moments, loudest early.
    for (int c = 0; c < spec.cracks; ++c) {
        // The product of two uniform draws averages a quarter, which crowds the cracks towards the
        // start.
        const float at = spec.crackSpread * noise.Unit() * noise.Unit();
        const float level = spec.crackLevel * (0.5f + 0.5f * noise.Unit());
        Filter band(sampleRate);
        band.Set(spec.crackHz * (0.6f + 0.8f * noise.Unit()), 2.0f);
        const long start = std::lround(at * sampleRate);
        for (long i = 0; i < static_cast<long>(0.05f * sampleRate); ++i)
            out.Add(start + i, level * band.Process(noise.Next()).band * Envelope::Strike(static_cast<float>(i) * dt, 0.0005f, 0.008f));
    }
    // Glass: high, short, scattered pings.
    for (int g = 0; g < spec.glassBits; ++g) {
        const float at = 0.03f + 0.5f * noise.Unit();
        const float hz = 2800.0f + 3600.0f * noise.Unit();
        Oscillator ping(sampleRate);
        const long start = std::lround(at * sampleRate);
        // 0.15 s is about six time constants of 0.025 s, so the ping is cut at roughly 0.25 % of
        // its peak.
        for (long i = 0; i < static_cast<long>(0.15f * sampleRate); ++i)
            out.Add(start + i, spec.glassLevel * ping.Next(Wave::Sine, hz) * Envelope::Strike(static_cast<float>(i) * dt, 0.0005f, 0.025f));
    }
    out.Saturate(spec.drive);
    return out;
}

} // namespace Tarvo::Velorun::SoundGen
