#pragma once

#include "engine/math/Vector3.h"

namespace Tarvo {

// A box of vectors: each component has its own interval.
class Vector3Range {
public:
    Engine::Vector3 min;
    Engine::Vector3 max;

    Vector3Range() = default;
    Vector3Range(Engine::Vector3 _min, Engine::Vector3 _max);

    // Each component uniform in its own interval, from the shared generator.
    Engine::Vector3 Random() const;
    // t is clamped to [0, 1].
    Engine::Vector3 Lerp(float t) const;
    Engine::Vector3 LerpUnclamped(float t) const;
};

} // namespace Tarvo
