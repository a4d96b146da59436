#include "engine/math/Random.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace Engine {

namespace {

// PCG32's multiplier and a fixed odd stream increment.
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIncrement = 1442695040888963407ULL;
// Keeps the cosmetic sequence from repeating the shared one for the same seed.
constexpr uint32_t kCosmeticSeedMask = 0x5EEDC0DEu;

} // namespace

Random::Random(uint32_t seed) { SetSeed(seed); }

void Random::SetSeed(uint32_t seed) {
    state_ = 0;
    NextUInt();
    state_ += seed;
    NextUInt();
}

uint32_t Random::NextUInt() {
    const uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

float Random::value() {
    // 24 bits fit a float exactly, so both 0 and 1 come out.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
    const float result = min + (max - min) * value();
    return Mathf::Clamp(result, Mathf::Min(min, max), Mathf::Max(min, max));
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
    // Drop the top sliver of draws that would make some results more likely than others.
    const uint32_t limit = UINT32_MAX - UINT32_MAX % span;
    uint32_t draw = NextUInt();
    while (draw >= limit) {
        draw = NextUInt();
    }
    return static_cast<int>(static_cast<int64_t>(min) + draw % span);
}

Vector3 Random::insideUnitSphere() {
    // Rejection from the cube keeps the draw free of trigonometry, hence identical everywhere; the
    // braces make the components draw left to right on every compiler.
    while (true) {
        const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

Vector3 Random::onUnitSphere() {
    while (true) {
        const Vector3 p = insideUnitSphere();
        const float sqrLength = p.sqrMagnitude();
        if (sqrLength > 1e-4f) {
            return p / std::sqrt(sqrLength);
        }
    }
}

Vector2 Random::insideUnitCircle() {
    while (true) {
        const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

Quaternion Random::rotation() {
    // A uniform point on the 4D unit sphere is a uniform rotation.
    while (true) {
        const Quaternion q{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        const float sqrLength = Quaternion::Dot(q, q);
        if (sqrLength > 1e-4f && sqrLength <= 1.0f) {
            const float length = std::sqrt(sqrLength);
            return {q.x / length, q.y / length, q.z / length, q.w / length};
        }
    }
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

Random& Random::Cosmetic() {
    static Random cosmetic(kCosmeticSeedMask);
    return cosmetic;
}

void Random::InitState(uint32_t seed) {
    Shared().SetSeed(seed);
    Cosmetic().SetSeed(seed ^ kCosmeticSeedMask);
}

} // namespace Engine

