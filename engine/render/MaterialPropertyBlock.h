#pragma once

#include "engine/math/Color.h"

#include <optional>

namespace Engine {

// Values one renderer uses instead of its material's, without making a copy of the material.
class MaterialPropertyBlock {
public:
    void SetColor(Color value) { colorOverride = value; }
    bool HasColor() const { return colorOverride.has_value(); }
    // The material colour applies when the block has none.
    Color GetColor(Color materialColor) const { return colorOverride.value_or(materialColor); }
    bool isEmpty() const { return !colorOverride; }
    void Clear() { colorOverride.reset(); }

private:
    std::optional<Color> colorOverride;
};

} // namespace Engine
