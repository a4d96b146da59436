#pragma once

#include "engine/math/Random.h"

namespace Tarvo::Velorun {

// The random source of league, level and chest choices. Tests and the simulator put in a seeded one.
class ProgressionRandom {
public:
    static Engine::Random& Get();
    // Null goes back to the game's own generator, seeded once per run.
    static void Set(Engine::Random* source);
};

} // namespace Tarvo::Velorun
