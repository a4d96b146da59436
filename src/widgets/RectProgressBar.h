#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::UI {

// A bar whose fill (and a highlight behind it, for the value after the next step) is stretched across
// the parent they share and shortened from the right.
class RectProgressBar : public Engine::Behaviour {
public:
    Engine::Ref<Engine::RectTransform> fill;
    Engine::Ref<Engine::RectTransform> fillHighlight;

    // 0..1 of the parent's width; 0 without a fill.
    float Value() const { return ValueOf(fill.Get()); }
    void SetValue(float value) { SetValueOf(fill.Get(), value); }
    float ValueHighlight() const { return ValueOf(fillHighlight.Get()); }
    void SetValueHighlight(float value) { SetValueOf(fillHighlight.Get(), value); }

    void SetAnimated(float value, float duration);
    void SetAnimated(float value, float highlightValue, float duration);

    void OnDestroy() override;

private:
    float maxLength(const Engine::RectTransform* bar) const;
    float ValueOf(const Engine::RectTransform* bar) const;
    void SetValueOf(Engine::RectTransform* bar, float value);

    Engine::Tween currentTween;
    Engine::Tween highlightTween;
};

} // namespace Tarvo::Velorun::UI
