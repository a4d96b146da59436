/*
 * Keeps colour keys in time order and blends linearly between the two around a time. The
 * constructor's sort lets Evaluate walk forward and stop at the first key not earlier than that
 * time.
 */
#include "engine/math/Gradient.h"

#include "engine/math/Mathf.h"

#include <algorithm>

namespace Engine {

Gradient::Gradient(std::vector<GradientColorKey> keys) : colorKeys(std::move(keys)) {
    // Stable, so keys sharing a time keep their given order; the colour jumps there from the first
    // of them to the last.
    std::stable_sort(colorKeys.begin(), colorKeys.end(),
                     [](const GradientColorKey& a, const GradientColorKey& b) { return a.time < b.time; });
}

Gradient Gradient::Blend(Color from, Color to) { return Gradient({{0.0f, from}, {1.0f, to}}); }

Color Gradient::Evaluate(float time) const {
    if (colorKeys.empty()) return Color::white();
    if (time <= colorKeys.front().time) return colorKeys.front().color;
    for (size_t i = 1; i < colorKeys.size(); ++i) {
        const GradientColorKey& next = colorKeys[i];
        if (time > next.time) continue;
        const GradientColorKey& previous = colorKeys[i - 1];
        const float span = next.time - previous.time;
        // Keys at 0.2 and 0.6 with time 0.3 give t = 0.25.
        const float t = span > 0.0f ? (time - previous.time) / span : 1.0f;
        return Color::LerpUnclamped(previous.color, next.color, t);
    }
    return colorKeys.back().color;
}

} // namespace Engine
