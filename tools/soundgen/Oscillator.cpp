#include "tools/soundgen/Oscillator.h"

#include <cmath>

namespace Tarvo::Velorun::SoundGen {

namespace {

// Smooths the jump of a saw or square over one sample either side, which keeps high notes free of
// the aliasing a naive edge makes.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double PulseWave(double phase, double dt, double width) {
    double value = phase < width ? 1.0 : -1.0;
    value += PolyBlep(phase, dt);
    double falling = phase - width;
    if (falling < 0.0) falling += 1.0;
    value -= PolyBlep(falling, dt);
    return value;
}

} // namespace

float Oscillator::Next(Wave wave, float frequencyHz) {
    const double dt = static_cast<double>(frequencyHz) / rate;
    double value = 0.0;
    switch (wave) {
    case Wave::Sine: value = std::sin(6.283185307179586 * phase); break;
    case Wave::Triangle: value = 1.0 - 4.0 * std::fabs(phase - 0.5); break;
    case Wave::Saw: value = 2.0 * phase - 1.0 - PolyBlep(phase, dt); break;
    case Wave::Square: value = PulseWave(phase, dt, 0.5); break;
    case Wave::Pulse: value = PulseWave(phase, dt, 0.25); break;
    }
    phase += dt;
    phase -= std::floor(phase);
    return static_cast<float>(value);
}

} // namespace Tarvo::Velorun::SoundGen
