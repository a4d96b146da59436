/*
 * Synthesises the notes of the music. Play picks a function by voice; that function sets up fresh
 * oscillators, filters and noise as it needs them, then hands Render a function that gives the
 * sample at a time since the note's start. Render calls it once per sample in rising order, which
 * the oscillators and filters need because they carry state, scales the result by velocity and
 * adds it to the buffer. Notes share nothing but that buffer, so they can overlap.
 */
#include "tools/soundgen/Instrument.h"

#include "tools/soundgen/Envelope.h"
#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Oscillator.h"

#include <algorithm>
#include <cmath>

namespace Tarvo::Velorun::SoundGen {

namespace {

constexpr float TwoPi = 6.2831853f;

// Calls `sample(t)` for every sample from the note's start over `seconds` and adds the result.
template <class F>
void Render(Buffer& out, const Note& note, double seconds, F&& sample) {
    const long start = std::lround(note.at * out.SampleRate());
    const long count = std::lround(seconds * out.SampleRate());
    const float dt = 1.0f / static_cast<float>(out.SampleRate());
    for (long i = 0; i < count; ++i) out.Add(start + i, note.velocity * sample(static_cast<float>(i) * dt));
}

// Noise depends only on the start sample and the voice number, so a song renders the same each
// time, yet successive hits differ. At 44100 Hz a kick at 0.5 s gets 22050 * 31 + 1 = 683551.
uint32_t SeedOf(const Buffer& out, const Note& note, uint32_t voice) {
    return static_cast<uint32_t>(std::lround(note.at * out.SampleRate())) * 31u + voice;
}

void Kick(Buffer& out, const Note& note) {
    Oscillator body(out.SampleRate());
    Noise click(SeedOf(out, note, 1));
    Render(out, note, 0.42, [&](float t) {
        const float frequency = 45.0f + 110.0f * std::exp(-t / 0.03f);
        return 0.95f * body.Next(Wave::Sine, frequency) * Envelope::Strike(t, 0.001f, 0.16f) +
               0.25f * click.Next() * Envelope::Strike(t, 0.0005f, 0.003f);
    });
}

// Snare and clap: a tone and a band of noise; the clap's noise comes in three quick bursts.
void NoiseDrum(Buffer& out, const Note& note, bool clap) {
    Oscillator tone(out.SampleRate());
    Noise noise(SeedOf(out, note, clap ? 3 : 2));
    Filter band(out.SampleRate());
    band.Set(clap ? 1300.0f : 2000.0f, clap ? 1.4f : 0.8f);
    Render(out, note, 0.35, [&](float t) {
        float level = Envelope::Strike(t, 0.001f, clap ? 0.11f : 0.08f);
        // Strike gives 0 for negative time, so the later bursts wait their turn: the peaks come at
        // about 1, 12 and 23 ms. Taking the maximum lets the first burst's tail, at 0.7, fill in
        // once a short burst drops below it.
        if (clap) level = std::max(level * 0.7f, std::max(Envelope::Strike(t - 0.011f, 0.001f, 0.008f), Envelope::Strike(t - 0.022f, 0.001f, 0.008f)));
        const float body = clap ? 0.0f : 0.5f * tone.Next(Wave::Sine, 185.0f) * Envelope::Strike(t, 0.001f, 0.05f);
        return body + 0.8f * band.Process(noise.Next()).band * level * (clap ? 2.2f : 1.6f);
    });
}

void Hat(Buffer& out, const Note& note, float tau) {
    Noise noise(SeedOf(out, note, 4));
    Filter high(out.SampleRate());
    high.Set(7000.0f, 0.9f);
    // Six time constants bring the level down to about 0.25 % before the cut: 0.13 s for the
    // closed hat and 0.66 s for the open one.
    Render(out, note, tau * 6.0, [&](float t) { return 0.5f * high.Process(noise.Next()).high * Envelope::Strike(t, 0.0005f, tau); });
}

void Bass(Buffer& out, const Note& note) {
    Oscillator saw(out.SampleRate()), sub(out.SampleRate());
    Filter low(out.SampleRate());
    const float gate = static_cast<float>(note.length);
    // The extra 0.1 s holds five release time constants, so the cut falls below 1 % of the level
    // at the gate.
    Render(out, note, note.length + 0.1, [&](float t) {
        low.Set(260.0f + 1500.0f * Envelope::Strike(t, 0.002f, 0.09f), 1.6f);
        const float raw = 0.6f * saw.Next(Wave::Saw, note.frequency) + 0.5f * sub.Next(Wave::Sine, note.frequency * 0.5f);
        return 0.8f * low.Process(raw).low * Envelope::Adsr(t, gate, 0.004f, 0.15f, 0.75f, 0.02f);
    });
}

void Lead(Buffer& out, const Note& note) {
    Oscillator a(out.SampleRate()), b(out.SampleRate(), 0.37);
    Filter low(out.SampleRate());
    low.Set(3200.0f, 0.9f);
    const float gate = static_cast<float>(note.length);
    Render(out, note, note.length + 0.4, [&](float t) {
        // Vibrato comes in once the note has sounded a moment, as a player's would.
        const float vibrato = 1.0f + 0.004f * std::min(1.0f, std::max(0.0f, t - 0.15f) * 4.0f) * std::sin(TwoPi * 5.5f * t);
        const float f = note.frequency * vibrato;
        // Detuning by 0.35 % either way makes the pair beat: at 440 Hz they lie about 3 Hz apart.
        const float raw = 0.5f * a.Next(Wave::Pulse, f * 1.0035f) + 0.5f * b.Next(Wave::Square, f * 0.9965f);
        return 0.45f * low.Process(raw).low * Envelope::Adsr(t, gate, 0.006f, 0.2f, 0.7f, 0.08f);
    });
}

void Pad(Buffer& out, const Note& note) {
    Oscillator a(out.SampleRate()), b(out.SampleRate(), 0.21), c(out.SampleRate(), 0.63);
    Filter low(out.SampleRate());
    low.Set(1500.0f, 0.7f);
    const float gate = static_cast<float>(note.length);
    Render(out, note, note.length + 1.2, [&](float t) {
        const float raw = a.Next(Wave::Saw, note.frequency * 0.994f) + b.Next(Wave::Saw, note.frequency) + c.Next(Wave::Saw, note.frequency * 1.006f);
        return 0.2f * low.Process(raw).low * Envelope::Adsr(t, gate, 0.25f, 0.6f, 0.8f, 0.35f);
    });
}

void Pluck(Buffer& out, const Note& note) {
    Oscillator osc(out.SampleRate());
    Filter low(out.SampleRate());
    Render(out, note, note.length + 0.3, [&](float t) {
        // One envelope drives both brightness and loudness, so the note dulls as it fades; the
        // note's length sets only how long it is rendered.
        const float env = Envelope::Strike(t, 0.002f, 0.12f);
        low.Set(600.0f + 5000.0f * env, 1.0f);
        return 0.5f * low.Process(osc.Next(Wave::Square, note.frequency)).low * env;
    });
}

// Two-operator FM: the modulator at 3.5 times the pitch gives the inharmonic shimmer of a struck bar,
// and its depth falls faster than the tone, so the strike is bright and the ring is pure.
void Bell(Buffer& out, const Note& note) {
    Oscillator carrier(out.SampleRate()), modulator(out.SampleRate());
    const float tau = 0.25f + 0.5f * static_cast<float>(note.length);
    Render(out, note, note.length + 4.0 * tau, [&](float t) {
        const float depth = 2.5f * std::exp(-t / 0.12f);
        const float m = modulator.Next(Wave::Sine, note.frequency * 3.5f);
        // The pitch swing starts near 15 %, from 0.06 * 2.5, and has faded to about 5.5 % after
        // 0.12 s.
        return 0.5f * carrier.Next(Wave::Sine, note.frequency * (1.0f + 0.06f * depth * m)) * Envelope::Strike(t, 0.002f, tau);
    });
}

} // namespace

float NoteFrequency(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

// A voice needs a case here to sound; without one the note adds nothing.
void Play(Buffer& out, Voice voice, const Note& note) {
    switch (voice) {
    case Voice::Kick: Kick(out, note); break;
    case Voice::Snare: NoiseDrum(out, note, false); break;
    case Voice::Clap: NoiseDrum(out, note, true); break;
    case Voice::HiHat: Hat(out, note, 0.022f); break;
    case Voice::OpenHat: Hat(out, note, 0.11f); break;
    case Voice::Bass: Bass(out, note); break;
    case Voice::Lead: Lead(out, note); break;
    case Voice::Pad: Pad(out, note); break;
    case Voice::Pluck: Pluck(out, note); break;
    case Voice::Bell: Bell(out, note); break;
    }
}

} // namespace Tarvo::Velorun::SoundGen
