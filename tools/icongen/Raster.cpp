/*
 * Composites shapes into a premultiplied colour buffer. Paint samples the shape's distance at each
 * pixel centre, turns it into coverage and lays the colour over what earlier calls left, so call
 * order is stacking order. ToImage divides the alpha back out and returns straight 8-bit RGBA.
 */
#include "tools/icongen/Raster.h"

#include "engine/math/Mathf.h"

#include <limits>

namespace Tarvo::Velorun::IconGen {

using Engine::Mathf;

namespace {

uint8_t ToByte(float value) { return static_cast<uint8_t>(Mathf::Clamp01(value) * 255.0f + 0.5f); }

// Smoothstep from 1 (at -softness) to 0 (at +softness); a hard step would alias, so softness 0 means
// the one-pixel ramp of plain anti-aliasing.
float Coverage(float distance, float softness) {
    // Distance -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0. Returning here also keeps a zero
    // softness out of the division below.
    if (softness <= 0.0f) return Mathf::Clamp01(0.5f - distance);
    const float t = Mathf::Clamp01((distance + softness) / (2.0f * softness));
    return 1.0f - t * t * (3.0f - 2.0f * t);
}

} // namespace

Raster::Raster(int width, int height)
    : m_Width(width),
      m_Height(height),
      m_Premultiplied(static_cast<size_t>(width) * height, Color::clear()),
      m_NearestDistance(static_cast<size_t>(width) * height, std::numeric_limits<float>::max()),
      m_NearestColor(static_cast<size_t>(width) * height, Color::white()) {}

void Raster::Paint(const Shape& shape, Color color, float softness) {
    for (int y = 0; y < m_Height; ++y) {
        for (int x = 0; x < m_Width; ++x) {
            const size_t i = static_cast<size_t>(y) * m_Width + x;
            const float distance = shape(Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            // Recorded before the alpha test, so pixels the shape never reaches still learn a
            // colour. On a tie the earlier shape keeps its place.
            if (distance < m_NearestDistance[i]) {
                m_NearestDistance[i] = distance;
                m_NearestColor[i] = color;
            }
            const float alpha = color.a * Coverage(distance, softness);
            if (alpha <= 0.0f) continue;
            const Color source(color.r * alpha, color.g * alpha, color.b * alpha, alpha);
            m_Premultiplied[i] = source + m_Premultiplied[i] * (1.0f - alpha);
        }
    }
}

Image Raster::ToImage() const {
    Image image{m_Width, m_Height, std::vector<uint8_t>(m_Premultiplied.size() * 4)};
    for (size_t i = 0; i < m_Premultiplied.size(); ++i) {
        const Color& p = m_Premultiplied[i];
        const uint8_t alpha = ToByte(p.a);
        // Testing the rounded byte, not p.a, also sends tiny alphas to the fallback and keeps zero
        // out of the division.
        const Color straight = alpha == 0 ? m_NearestColor[i] : Color(p.r / p.a, p.g / p.a, p.b / p.a, p.a);
        uint8_t* out = &image.rgba[i * 4];
        out[0] = ToByte(straight.r);
        out[1] = ToByte(straight.g);
        out[2] = ToByte(straight.b);
        out[3] = alpha;
    }
    return image;
}

} // namespace Tarvo::Velorun::IconGen
