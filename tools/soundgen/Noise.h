#pragma once

#include <cstdint>

namespace Tarvo::Velorun::SoundGen {

// White noise from a fixed seed: the same seed always gives the same samples on every machine.
class Noise {
public:
    explicit Noise(uint32_t seed) : state(seed * 2654435761u + 1u) {}

    // Uniform in [-1, 1).
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }

    // Uniform in [0, 1).
    float Unit() { return 0.5f * (Next() + 1.0f); }

private:
    uint32_t state;
};

} // namespace Tarvo::Velorun::SoundGen
