/*
 * Drives a progress slider chosen by item kind, together with its percentage label. SetType has to
 * come before SetProgressAnimated, because the fill goes to whichever slider is current; without
 * one, just the label moves. The first value and the tweened ones both pass through ShowValue, so
 * slider and label stay in step.
 */
#include "src/screens/UnlockProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"

#include <cmath>
#include <memory>
#include <string>

namespace Tarvo::Velorun::UI {

void UnlockProgressBar::SetType(EUnlockableItemType type) {
    currentSlider = Engine::Ref<Engine::Slider>();
    for (const ItemTypeSliderPair& pair : typeToSliderPairs)
        if (pair.Type == type && pair.Slider) {
            currentSlider = pair.Slider;
            break;
        }
    // Compared by slider rather than by kind: when two pairs share a kind, the later one must stay
    // hidden.
    for (const ItemTypeSliderPair& pair : typeToSliderPairs)
        if (pair.Slider) pair.Slider->gameObject()->SetActive(pair.Slider.Get() == currentSlider.Get());
}

void UnlockProgressBar::SetProgressAnimated(float start, float finish, float duration, Action<> onFinish) {
    Engine::Tweens::Kill(this);
    ShowValue(start);
    auto shown = std::make_shared<float>(start);
    Engine::Tweens::To([shown] { return *shown; },
                       [this, shown](float value) {
                           *shown = value;
                           ShowValue(value);
                       },
                       finish, duration)
        .SetEase(Engine::Ease::InSine)
        .SetTarget(this)
        .OnComplete([onFinish] {
            if (onFinish) onFinish();
        });
}

// For example 0.125 gives 12.5 and shows 12, while 0.375 gives 37.5 and shows 38.
void UnlockProgressBar::ShowValue(float value) {
    if (currentSlider) currentSlider->SetValueWithoutNotify(value);
    // Whole percent, a half going to the even neighbour (the default rounding mode).
    if (progressTxt) progressTxt->SetLabelTextArgs({std::to_string(static_cast<int>(std::nearbyint(value * 100.0f)))});
}

} // namespace Tarvo::Velorun::UI
