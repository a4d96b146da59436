#pragma once

#include "tools/icongen/Shape.h"

#include "engine/math/Color.h"

#include <cstdint>
#include <vector>

namespace Tarvo::Velorun::IconGen {

using Engine::Color;

// An 8-bit RGBA image, straight alpha, rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    const uint8_t* Pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// "#RRGGBB" as a colour, written as 0xRRGGBB.
constexpr Color Hex(uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// Mixed toward black or white by `amount`, alpha kept.
inline Color Darker(Color color, float amount) { return Color::Lerp(color, Color(0.0f, 0.0f, 0.0f, color.a), amount); }
inline Color Lighter(Color color, float amount) { return Color::Lerp(color, Color(1.0f, 1.0f, 1.0f, color.a), amount); }

// Paints shapes one over the other, each pixel covered by how far its centre lies inside the edge.
class Raster {
public:
    Raster(int width, int height);

    int width() const { return m_Width; }
    int height() const { return m_Height; }

    // An anti-aliased fill: a pixel whose centre sits on the edge is half covered.
    void Fill(const Shape& shape, Color color) { Paint(shape, color, 0.0f); }
    // A soft fill whose alpha falls from full `softness` pixels inside the edge to nothing as far outside.
    void Soft(const Shape& shape, Color color, float softness) { Paint(shape, color, softness); }

    // Pixels left fully transparent take the colour of the nearest shape, so a scaled sprite's edges do
    // not darken towards black.
    Image ToImage() const;

private:
    void Paint(const Shape& shape, Color color, float softness);

    int m_Width;
    int m_Height;
    std::vector<Color> m_Premultiplied;
    std::vector<float> m_NearestDistance;
    std::vector<Color> m_NearestColor;
};

} // namespace Tarvo::Velorun::IconGen
