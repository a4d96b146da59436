#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Recipes.h"

#include <cmath>

namespace Tarvo::Velorun::SoundGen {

namespace {

constexpr double TwoPi = 6.283185307179586;

// Runs a filter over a loop twice and keeps the second pass, so the end feeds the start.
template <class F>
std::vector<float> Circular(const std::vector<float>& in, int sampleRate, float cutoffHz, float q, F&& pick) {
    Filter filter(sampleRate);
    filter.Set(cutoffHz, q);
    std::vector<float> out(in.size());
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < in.size(); ++i) out[i] = pick(filter.Process(in[i]));
    return out;
}

} // namespace

Buffer EngineLayer(int sampleRate, const EngineTone& tone) {
    Buffer out(sampleRate, tone.seconds, true);
    const size_t size = out.Size();
    const double firingHz = tone.firings * static_cast<double>(sampleRate) / static_cast<double>(size);
    const double period = 1.0 / firingHz;
    const double tau = tone.ring * period;
    // Cylinders never fire quite alike; the difference is the lope that makes it sound like an engine.
    static const float cylinder[4] = {1.0f, 0.8f, 0.93f, 0.74f};

    Noise noise(tone.seed);
    std::vector<float> raw(size);
    for (float& s : raw) s = noise.Next();
    const std::vector<float> band = Circular(raw, sampleRate, tone.raspHz, 1.2f, [](Filter::Output o) { return o.band; });

    auto pulse = [&](long index, double t) {
        const double ring = std::exp(-t / tau);
        return cylinder[((index % 4) + 4) % 4] * ring * (std::sin(TwoPi * tone.resonanceHz * t) + 0.5 * std::sin(TwoPi * tone.overtoneHz * t));
    };
    std::vector<float> mixed(size);
    for (size_t n = 0; n < size; ++n) {
        const double position = static_cast<double>(n) * tone.firings / static_cast<double>(size);
        const long index = static_cast<long>(std::floor(position));
        const double t = (position - index) * period;
        // This pulse and the tail of the one before.
        const double pulses = pulse(index, t) + pulse(index - 1, t + period);
        const double body = tone.body * (std::sin(TwoPi * position) + 0.3 * std::sin(TwoPi * position * 0.5));
        const double rasp = tone.rasp * band[n] * std::exp(-t / (0.6 * tau)) * cylinder[((index % 4) + 4) % 4];
        mixed[n] = static_cast<float>(pulses + body + rasp);
    }
    const std::vector<float> smooth = Circular(mixed, sampleRate, tone.lowpassHz, 0.7f, [](Filter::Output o) { return o.low; });
    for (size_t n = 0; n < size; ++n) out.Add(static_cast<long>(n), smooth[n]);
    out.Saturate(1.2f);
    // Saturation of an uneven wave leaves an offset; the high pass takes it out.
    out.HighPass(20.0f);
    return out;
}

} // namespace Tarvo::Velorun::SoundGen
