/*
 * Shows fractions by changing how far each bar falls short of its parent's width. No value is
 * stored: the getters work it back out of the rectangle, and the tweens read and write through the
 * same accessors, so an animation starts from what is on screen.
 */
#include "src/widgets/RectProgressBar.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Tarvo::Velorun::UI {

float RectProgressBar::maxLength(const Engine::RectTransform* bar) const {
    const auto* parent = bar ? dynamic_cast<const Engine::RectTransform*>(bar->parent()) : nullptr;
    return parent ? parent->sizeDelta().x : 0.0f;
}

float RectProgressBar::ValueOf(const Engine::RectTransform* bar) const {
    const float length = maxLength(bar);
    // A parent without width has no fraction to show.
    if (!bar || length <= 0.0f) return 0.0f;
    return (bar->sizeDelta().x + length) / length;
}

void RectProgressBar::SetValueOf(Engine::RectTransform* bar, float value) {
    if (!bar) return;
    // For a parent length of 200, value 0.25 writes -150, and ValueOf reads back (-150 + 200) /
    // 200 = 0.25. The height is kept.
    bar->SetSizeDelta({(value - 1.0f) * maxLength(bar), bar->sizeDelta().y});
}

void RectProgressBar::SetAnimated(float value, float duration) {
    // The running tween is stopped first, or two would write the same width.
    currentTween.Kill();
    currentTween = Engine::Tweens::To([this] { return Value(); }, [this](float v) { SetValue(v); }, value, duration)
                       .SetTarget(this);
}

void RectProgressBar::SetAnimated(float value, float highlightValue, float duration) {
    SetAnimated(value, duration);
    highlightTween.Kill();
    highlightTween = Engine::Tweens::To([this] { return ValueHighlight(); },
                                        [this](float v) { SetValueHighlight(v); }, highlightValue, duration)
                         .SetTarget(this);
}

void RectProgressBar::OnDestroy() {
    // The tweens' lambdas hold this object, so they must not outlive it.
    currentTween.Kill();
    highlightTween.Kill();
}

} // namespace Tarvo::Velorun::UI
