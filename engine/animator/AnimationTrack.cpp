/*
 * Samples a property's channel curves at one time into a single typed value, and finds the latest
 * last key among them.
 */
#include "engine/animator/AnimationTrack.h"

#include <algorithm>
#include <utility>

namespace Engine {

AnimationTrack::AnimationTrack(std::string path, std::string property, AnimatorValueType type,
                               std::vector<AnimationCurve> channels)
    : objectPath(std::move(path)), propertyName(std::move(property)), valueType(type), curves(std::move(channels)) {}

AnimatorValue AnimationTrack::Sample(float time) const {
    AnimatorValue value;
    value.type = valueType;
    // Bounded by both sizes, so a curve count that does not match the type cannot index outside
    // either array; channels without a curve keep their default.
    const size_t count = std::min(curves.size(), value.channels.size());
    for (size_t i = 0; i < count; ++i) value.channels[i] = curves[i].Evaluate(time);
    return value;
}

float AnimationTrack::EndTime() const {
    float end = 0.0f;
    for (const AnimationCurve& curve : curves)
        if (curve.length() > 0) end = std::max(end, curve.keys().back().time);
    return end;
}

} // namespace Engine
