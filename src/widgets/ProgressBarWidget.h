#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "src/core/GameEvent.h"

#include <cstdint>

namespace Engine {
class Image;
}

namespace Tarvo::Velorun::UI {

// A bar showing a value from 0 to 1 on its fill: by scaling the fill's transform along one axis, or by the
// fill image's own fill amount.
class ProgressBarWidget : public Engine::Behaviour {
public:
    enum class FillType : int32_t { TransformHorizontalScale = 0, TransformVerticalScale = 1, ImageFill = 2 };

    // Raised with the new value when the value changes.
    Events::GameEvent<float> ValueChanged;
    Engine::Ref<Engine::Image> progressBarFill;
    FillType fillType = FillType::TransformHorizontalScale;

    float NormalizedValue() const { return m_NormalizedValue; }
    // Clamped to 0..1 (not a number counts as 0); the view is refreshed even when the value stays.
    void SetNormalizedValue(float value);
    virtual void RefreshView();

    // Where the fill's leading edge is, in its parent's space, at a value (or the current one).
    float GetProgressBarFillEdgeXPositionByNormalizedValue(float value) const;
    float ProgressBarFillEdgeXPosition() const;
    float GetProgressBarFillEdgeYPositionByNormalizedValue(float value) const;
    float ProgressBarFillEdgeYPosition() const;

    void Awake() override;

private:
    float m_NormalizedValue = 0.0f;
};

} // namespace Tarvo::Velorun::UI
