#pragma once

#include "engine/animator/AnimatorController.h"

#include <memory>

namespace Tarvo::Velorun::UI {

// The press every button plays unless its scene brings its own animator: "Click" squashes the button to
// PressedScale and springs it back to 1, then raises OnClickAnimationCompletedCallbeck and returns to
// "Idle", which keys nothing.
class ButtonDefaultClickAnimation {
public:
    static constexpr float PressedScale = 0.92f;
    static constexpr float SquashDuration = 0.05f;
    static constexpr float SpringDuration = 0.2f;
    static constexpr float Duration = SquashDuration + SpringDuration;

    // Built once and shared by every button.
    static const std::shared_ptr<const Engine::AnimatorController>& Controller();
};

} // namespace Tarvo::Velorun::UI
