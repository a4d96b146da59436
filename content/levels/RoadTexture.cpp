/*
 * Paints one repeat of the road surface pixel by pixel: the column picks kerb, lane mark or
 * asphalt, the row picks the stripe phase, and the pixels are applied together at the end.
 */
#include "content/levels/RoadTexture.h"

#include <cmath>

namespace Tarvo::Velorun {

std::shared_ptr<Engine::Texture2D> RoadTexture::Make(const TrackTheme& theme) {
    constexpr float KerbWidth = 0.05f;
    constexpr float MarkHalfWidth = 0.012f;
    const Engine::Color mark = Engine::Color::Lerp(theme.roadColor, Engine::Color::white(), 0.85f);
    auto texture = std::make_shared<Engine::Texture2D>(Width, Height);
    for (int y = 0; y < Height; ++y) {
        const bool firstHalf = y < Height / 2;
        for (int x = 0; x < Width; ++x) {
            // Pixel centres keep both edges alike: columns 0 to 2 (u up to 0.039) and 61 to 63
            // (from 0.961) fall in the kerbs.
            const float u = (static_cast<float>(x) + 0.5f) / Width;
            Engine::Color color = theme.roadColor;
            if (u < KerbWidth || u > 1.0f - KerbWidth) {
                color = firstHalf ? theme.wallColor : Engine::Color::white();
            } else if (firstHalf) {
                for (int lane = 1; lane < Lanes; ++lane)
                    if (std::fabs(u - static_cast<float>(lane) / Lanes) < MarkHalfWidth) color = mark;
            }
            texture->SetPixel(x, y, color);
        }
    }
    texture->Apply();
    return texture;
}

} // namespace Tarvo::Velorun
