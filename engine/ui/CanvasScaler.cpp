/*
 * Computes a canvas's scale factor, either a fixed number or a blend of the screen-to-reference
 * ratios.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace Engine {

void CanvasScaler::SetMatchWidthOrHeight(float value) { match = Mathf::Clamp01(value); }

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) {
    BeforeScaleComputation(screenSize);
    return mode == ScaleMode::ConstantPixelSize ? constantFactor : ScaleWithScreenSize(screenSize, reference, match);
}

float CanvasScaler::ScaleWithScreenSize(Vector2 screen, Vector2 ref, float m) {
    if (screen.x <= 0.0f || screen.y <= 0.0f || ref.x <= 0.0f || ref.y <= 0.0f) return 1.0f;
    // Blending logarithms lets opposite ratios cancel: double width and half height give 1 and -1,
    // so match 0.5 yields 2^0 = 1.
    const float logWidth = std::log2(screen.x / ref.x);
    const float logHeight = std::log2(screen.y / ref.y);
    return std::exp2(Mathf::Lerp(logWidth, logHeight, m));
}

} // namespace Engine
