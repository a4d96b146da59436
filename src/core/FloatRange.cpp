/*
 * Maps values onto and out of an interval whose ends are stored as given, without sorting them.
 * The clamped mapping goes through the unclamped one.
 */
#include "src/core/FloatRange.h"

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

#include <charconv>

namespace Tarvo {

namespace {

// Shortest text that reads back as the same float: 10 -> "10", 0.1 -> "0.1".
std::string FloatText(float value) {
    // to_chars writes no terminator, so the text ends at result.ptr; the shortest form of a float
    // fits well within 32 characters.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

} // namespace

FloatRange::FloatRange(float _min, float _max) : min(_min), max(_max) {}

std::string FloatRange::ToString() const { return "Min: " + FloatText(min) + " Max: " + FloatText(max); }

float FloatRange::Lerp(float t) const { return LerpUnclamped(Engine::Mathf::Clamp01(t)); }

float FloatRange::LerpUnclamped(float t) const { return min + (max - min) * t; }

float FloatRange::GetInverseLerpValue(float value) const { return Engine::Mathf::InverseLerp(min, max, value); }

// A value of 25 in 0 to 100 sits at 0.25, which on 10 to 20 gives 12.5.
float FloatRange::LerpRelativeToOtherRange(const FloatRange& otherRange, float otherRangeValue) const {
    return Lerp(otherRange.GetInverseLerpValue(otherRangeValue));
}

float FloatRange::Clamp(float value) const { return Engine::Mathf::Clamp(value, min, max); }

bool FloatRange::Contains(float value) const { return min <= value && value <= max; }

float FloatRange::Random(Engine::Random& random) const { return random.Range(min, max); }

// A negative factor puts the larger end into min, and Contains then accepts no value.
FloatRange& FloatRange::Scale(float factor) {
    min *= factor;
    max *= factor;
    return *this;
}

FloatRange operator*(const FloatRange& range, float multiplier) {
    return FloatRange(range.min * multiplier, range.max * multiplier);
}

} // namespace Tarvo
