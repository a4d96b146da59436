/*
 * Computes loudness purely from time; a negative `t` gives 0, so callers can delay a strike by
 * subtracting from it.
 */
#include "tools/soundgen/Envelope.h"

#include <cmath>

namespace Tarvo::Velorun::SoundGen::Envelope {

float Strike(float t, float attack, float tau) {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

float Adsr(float t, float gate, float attack, float decay, float sustain, float release) {
    if (t < 0.0f) return 0.0f;
    auto held = [&](float time) {
        if (time < attack) return time / attack;
        return sustain + (1.0f - sustain) * std::exp(-(time - attack) / decay);
    };
    if (t < gate) return held(t);
    // Release starts from the level reached at the gate, so a gate that closes inside the attack
    // causes no jump.
    return held(gate) * std::exp(-(t - gate) / release);
}

} // namespace Tarvo::Velorun::SoundGen::Envelope
