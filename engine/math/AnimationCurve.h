#pragma once

#include "engine/math/Keyframe.h"

#include <vector>

namespace Engine {

// A value over time through keys with tangents, cubic Hermite between neighbouring keys. Outside the
// keys it holds the first or last value; an empty curve is 0 everywhere.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    // Inserts in time order and returns the key's index; -1 (and no change) when a key already sits at
    // that time.
    int AddKey(Keyframe key);
    int AddKey(float time, float value);

    float Evaluate(float time) const;

    // A straight line; tangents are its slope.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // Flat at both ends, S-shaped between.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

private:
    std::vector<Keyframe> keys_;
};

} // namespace Engine
