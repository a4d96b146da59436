#pragma once

#include "src/input/InputModuleBase.h"

namespace Tarvo::Velorun::Input {

// One-finger driving: holding accelerates, lifting coasts, sideways moves shift the target lane, and a
// finger held off-centre after a swipe keeps drifting the car that way.
class PlayerCarControlInputModule : public InputModuleBase {
public:
    enum class ESwipeHorizontalDirection : int { None = 0, Left = 1, Right = 2 };

    // In reference-width pixels.
    static constexpr float MinSwipeLengthToProcessInput = 0.5f;
    static constexpr float ReferenceScreenWidth = 1080.0f;
    // Reference-width pixels per screen pixel.
    static float ReferenceScale();

    void Update() override;
    void OnDisable() override;

    bool IsTouchStarted() const { return isTouchStarted; }
    ESwipeHorizontalDirection LastSwipeDirection() const { return lastSwipeDirection; }

private:
    void ApplyConstantDrift(float pointerX, float referenceScale) const;

    float touchLastXPosition = 0.0f;
    bool isTouchStarted = false;
    ESwipeHorizontalDirection lastSwipeDirection = ESwipeHorizontalDirection::None;
};

} // namespace Tarvo::Velorun::Input
