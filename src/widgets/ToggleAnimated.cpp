/*
 * Draws the switch from one number between 0 and 1: SetToggle either tweens it to its new end or
 * jumps there, and ShowProgress turns each value into a knob position and a track colour.
 */
#include "src/widgets/ToggleAnimated.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/core/Action.h"

namespace Tarvo::Velorun::UI {

void ToggleAnimated::Awake() {
    if (!clickBtn) return;
    clickBtn->Clicked.Subscribe(Action<>(this, &ToggleAnimated::OnClickButton));
    subscribed = true;
}

void ToggleAnimated::OnDestroy() {
    Engine::Tweens::Kill(this);
    if (subscribed && clickBtn) clickBtn->Clicked.Unsubscribe(Action<>(this, &ToggleAnimated::OnClickButton));
}

void ToggleAnimated::OnClickButton() { OnClick.Invoke(); }

void ToggleAnimated::SetToggle(bool value) {
    isOn = value;
    const float target = value ? 1.0f : 0.0f;
    // Ends a slide still under way, so two tweens never drive the knob at once; the next one
    // starts from the value last drawn.
    Engine::Tweens::Kill(this);
    if (!gameObject()->activeInHierarchy()) {
        ShowProgress(target);
        return;
    }
    Engine::Tweens::To([this] { return shown; }, [this](float onness) { ShowProgress(onness); }, target, SlideDuration)
        .SetUpdate(true)
        .SetTarget(this);
}

void ToggleAnimated::ShowProgress(float onness) {
    shown = onness;
    if (knob) {
        Engine::Vector2 position = knob->anchoredPosition();
        // Maps 0..1 onto -knobTravel..knobTravel: with a travel of 20, 0.25 puts the knob at -10.
        position.x = knobTravel * (2.0f * onness - 1.0f);
        knob->SetAnchoredPosition(position);
    }
    if (track) track->SetColor(Engine::Color::Lerp(OffColor, OnColor, onness));
}

} // namespace Tarvo::Velorun::UI
