/*
 * Keeps one clamped value and draws it on the fill in the way fillType selects. A new value is
 * clamped, stored, announced to listeners and then drawn by RefreshView. The edge methods compute
 * positions from the fill's rectangle alone, so other elements can be placed at the end of the
 * bar.
 */
#include "src/widgets/ProgressBarWidget.h"

#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Tarvo::Velorun::UI {

void ProgressBarWidget::Awake() { RefreshView(); }

void ProgressBarWidget::SetNormalizedValue(float value) {
    // A NaN would pass any clamp and spread into the fill's scale.
    const float clamped = value >= 0.0f ? Engine::Mathf::Clamp01(value) : 0.0f;
    // The comparison uses the clamped value: moving from 1 to 1.7 raises nothing. Listeners run
    // before the redraw, so they read the new value while the fill still shows the old one.
    if (clamped != m_NormalizedValue) {
        m_NormalizedValue = clamped;
        ValueChanged.Invoke(clamped);
    }
    RefreshView();
}

void ProgressBarWidget::RefreshView() {
    Engine::Image* fill = progressBarFill.Get();
    if (!fill) return;
    switch (fillType) {
    case FillType::TransformHorizontalScale: {
        // The whole scale is read and only x replaced, so the other two axes keep their scale.
        Engine::Vector3 scale = fill->transform()->localScale();
        scale.x = m_NormalizedValue;
        fill->transform()->SetLocalScale(scale);
        return;
    }
    case FillType::TransformVerticalScale: {
        Engine::Vector3 scale = fill->transform()->localScale();
        scale.y = m_NormalizedValue;
        fill->transform()->SetLocalScale(scale);
        return;
    }
    case FillType::ImageFill:
        fill->SetFillAmount(m_NormalizedValue);
        return;
    }
}

float ProgressBarWidget::GetProgressBarFillEdgeXPositionByNormalizedValue(float value) const {
    const Engine::Image* fill = progressBarFill.Get();
    if (!fill) return 0.0f;
    const Engine::RectTransform* rect = fill->rectTransform();
    const float width = rect->rect().width;
    // The bracket is the rectangle's left edge. With width 200, pivot 0.5 and anchored x 10 it is
    // -90, so value 0.25 gives -40. The value is not clamped here.
    return width * value + (rect->anchoredPosition().x - width * rect->pivot().x);
}

float ProgressBarWidget::ProgressBarFillEdgeXPosition() const {
    return GetProgressBarFillEdgeXPositionByNormalizedValue(m_NormalizedValue);
}

float ProgressBarWidget::GetProgressBarFillEdgeYPositionByNormalizedValue(float value) const {
    const Engine::Image* fill = progressBarFill.Get();
    if (!fill) return 0.0f;
    const Engine::RectTransform* rect = fill->rectTransform();
    const float height = rect->rect().height;
    return height * value + (rect->anchoredPosition().y - height * rect->pivot().y);
}

float ProgressBarWidget::ProgressBarFillEdgeYPosition() const {
    return GetProgressBarFillEdgeYPositionByNormalizedValue(m_NormalizedValue);
}

} // namespace Tarvo::Velorun::UI
