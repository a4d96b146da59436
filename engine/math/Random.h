#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace Engine {

// Seedable random numbers from our own PCG32 generator, so a seed gives the same sequence on every
// platform and standard library.
//
// Game code draws from the shared generator: Random::Shared().Range(0.0f, 1.0f), reseeded with
// Random::InitState(seed). A tool that must replay on its own (the track generator, the economy simulator)
// owns a Random instance instead, so other draws cannot shift its sequence. Draws that only change how
// things look (colours, effect timings) come from Random::Cosmetic(), so showing more or fewer effects
// never moves the shared sequence.
class Random {
public:
    explicit Random(uint32_t seed = 0);

    void SetSeed(uint32_t seed);
    uint32_t NextUInt();

    // Uniform in [0, 1], both ends included.
    float value();
    // Uniform in [min, max], both ends included.
    float Range(float min, float max);
    // Uniform in [min, maxExclusive); min when maxExclusive <= min.
    int Range(int min, int maxExclusive);
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();
    Vector2 insideUnitCircle();
    // A uniformly distributed rotation.
    Quaternion rotation();

    static Random& Shared();
    static Random& Cosmetic();
    // Reseeds the shared generator and, from the same seed, the cosmetic one.
    static void InitState(uint32_t seed);

private:
    uint64_t state_ = 0;
};

} // namespace Engine
