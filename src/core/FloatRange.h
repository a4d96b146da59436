#pragma once

#include "engine/math/Random.h"

#include <string>

namespace Tarvo {

// A tuned interval; maps a normalized value onto it and back.
class FloatRange {
public:
    float min = 0.0f;
    float max = 0.0f;

    FloatRange() = default;
    FloatRange(float _min, float _max);
    FloatRange(const FloatRange&) = default;
    FloatRange& operator=(const FloatRange&) = default;
    virtual ~FloatRange() = default;

    // "Min: {min} Max: {max}", for logs.
    virtual std::string ToString() const;
    // t is clamped to [0, 1].
    virtual float Lerp(float t) const;
    float LerpUnclamped(float t) const;
    // Where value sits in the range, clamped to [0, 1]; 0 for an empty range.
    float GetInverseLerpValue(float value) const;
    // The value here at the same relative place as otherRangeValue in otherRange.
    float LerpRelativeToOtherRange(const FloatRange& otherRange, float otherRangeValue) const;
    float Clamp(float value) const;
    // Both ends included.
    bool Contains(float value) const;
    // Uniform in [min, max]; from the shared generator unless the draw is cosmetic.
    float Random(Engine::Random& random = Engine::Random::Shared()) const;
    // Multiplies both ends in place.
    FloatRange& Scale(float factor);
};

FloatRange operator*(const FloatRange& range, float multiplier);

} // namespace Tarvo
