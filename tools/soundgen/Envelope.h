#pragma once

namespace Tarvo::Velorun::SoundGen::Envelope {

// A struck sound: a linear rise over `attack` seconds, then an exponential fall with time constant `tau`.
float Strike(float t, float attack, float tau);

// A held note of `gate` seconds: attack, decay to `sustain`, then release after the gate closes.
float Adsr(float t, float gate, float attack, float decay, float sustain, float release);

} // namespace Tarvo::Velorun::SoundGen::Envelope
