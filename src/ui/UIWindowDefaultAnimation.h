#pragma once

#include "engine/animator/AnimatorController.h"

#include <memory>

namespace Tarvo::Velorun::UI {

// The show and hide every animated window plays unless its scene brings its own animator: "Showing"
// grows from 0.9 with a slight overshoot while fading in and ends in ShowedCallback; "Hiding" fades out
// while shrinking to 0.95 and ends in HiddenCallback; the trigger "AnimationCompleted" leaves either for
// "Idle", which keys nothing. The window fades through a CanvasGroup on its own object.
class UIWindowDefaultAnimation {
public:
    static constexpr float ShowingDuration = 0.3f;
    static constexpr float ShowingStartScale = 0.9f;
    static constexpr float HidingDuration = 0.2f;
    static constexpr float HidingEndScale = 0.95f;

    // Built once and shared by every window.
    static const std::shared_ptr<const Engine::AnimatorController>& Controller();
};

} // namespace Tarvo::Velorun::UI
