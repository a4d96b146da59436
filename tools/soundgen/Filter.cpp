/*
 * Splits a signal into low, band and high parts: Set turns cutoff and q into coefficients, and
 * Process runs samples through them, carrying two state values from call to call.
 */
#include "tools/soundgen/Filter.h"

#include <algorithm>
#include <cmath>

namespace Tarvo::Velorun::SoundGen {

void Filter::Set(float cutoffHz, float q) {
    const float nyquist = 0.5f * static_cast<float>(rate);
    // The ceiling is 0.45 of the sample rate, since the tangent below runs to infinity at half of
    // it.
    const float cutoff = std::clamp(cutoffHz, 10.0f, 0.45f * 2.0f * nyquist);
    const float g = std::tan(3.14159265f * cutoff / static_cast<float>(rate));
    k = 1.0f / std::max(q, 0.05f);
    a1 = 1.0f / (1.0f + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
}

Filter::Output Filter::Process(float input) {
    const float v3 = input - ic2;
    const float v1 = a1 * ic1 + a2 * v3;
    const float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0f * v1 - ic1;
    ic2 = 2.0f * v2 - ic2;
    return {v2, v1, input - k * v1 - v2};
}

} // namespace Tarvo::Velorun::SoundGen
