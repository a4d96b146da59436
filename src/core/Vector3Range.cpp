/*
 * Picks vectors from a box, either at random or along the straight line from min to max.
 */
#include "src/core/Vector3Range.h"

#include "engine/math/Random.h"

namespace Tarvo {

Vector3Range::Vector3Range(Engine::Vector3 _min, Engine::Vector3 _max) : min(_min), max(_max) {}

Engine::Vector3 Vector3Range::Random() const {
    Engine::Random& random = Engine::Random::Shared();
    // Braces keep the draws in x, y, z order.
    return Engine::Vector3{random.Range(min.x, max.x), random.Range(min.y, max.y), random.Range(min.z, max.z)};
}

// One t moves all three components together: from (0, 0, 0) to (2, 4, 6), t = 0.5 gives (1, 2, 3).
Engine::Vector3 Vector3Range::Lerp(float t) const { return Engine::Vector3::Lerp(min, max, t); }

Engine::Vector3 Vector3Range::LerpUnclamped(float t) const { return Engine::Vector3::LerpUnclamped(min, max, t); }

} // namespace Tarvo
