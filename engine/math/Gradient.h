#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace Engine {

struct GradientColorKey {
    float time = 0.0f;
    Color color = Color::white();
};

// A colour (alpha included) over 0..1, linear between keys sorted by time. Outside the keys it holds
// the first or last colour; an empty gradient is white everywhere.
class Gradient {
public:
    Gradient() = default;
    explicit Gradient(std::vector<GradientColorKey> keys);

    // From one colour to another over 0..1.
    static Gradient Blend(Color from, Color to);

    const std::vector<GradientColorKey>& keys() const { return colorKeys; }
    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> colorKeys;
};

} // namespace Engine
