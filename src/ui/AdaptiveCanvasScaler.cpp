/*
 * Sets the match value just before the base scaler computes its scale: the screen size becomes an
 * aspect, and the aspect a blend between two configured points.
 */
#include "src/ui/AdaptiveCanvasScaler.h"

#include "engine/math/Mathf.h"

#include <algorithm>

namespace Tarvo::Velorun::UI {

float AdaptiveCanvasScaler::AspectOf(Engine::Vector2 screen) {
    const float longer = std::max(screen.x, screen.y);
    const float shorter = std::min(screen.x, screen.y);
    // A zero side counts as square instead of dividing by zero.
    return shorter > 0.0f ? longer / shorter : 1.0f;
}

float AdaptiveCanvasScaler::MatchFor(Engine::Vector2 screen, const WidthHeightMatchValueByAspectData& a,
                                     const WidthHeightMatchValueByAspectData& b) {
    // With matches 0 at aspect 1.5 and 1 at 2.0, a 1080 by 1890 screen has aspect 1.75, so the
    // match is 0.5.
    const float t = Engine::Mathf::InverseLerp(a.aspect, b.aspect, AspectOf(screen));
    return a.matchWidthOrHeight + (b.matchWidthOrHeight - a.matchWidthOrHeight) * t;
}

void AdaptiveCanvasScaler::BeforeScaleComputation(Engine::Vector2 screenSize) {
    SetMatchWidthOrHeight(MatchFor(screenSize, a_WidthHeightMatchValueByAspectData, b_WidthHeightMatchValueByAspectData));
}

} // namespace Tarvo::Velorun::UI
