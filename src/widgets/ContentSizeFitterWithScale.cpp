/*
 * The setters and enabling only ask the layout system for a rebuild; the sizing itself happens in
 * FitAxis, reached through SetLayoutHorizontal and SetLayoutVertical. Nothing here watches the
 * tracked rects, so a change in their size or scale takes effect at the next layout pass.
 */
#include "src/widgets/ContentSizeFitterWithScale.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Tarvo::Velorun::UI {

void ContentSizeFitterWithScale::OnAttached() {
    // Rect() casts transform() without a check, so the object needs a RectTransform before
    // anything calls it.
    if (!dynamic_cast<Engine::RectTransform*>(transform())) gameObject()->AddComponent<Engine::RectTransform>();
}

Engine::RectTransform* ContentSizeFitterWithScale::Rect() {
    if (!m_Rect) m_Rect = static_cast<Engine::RectTransform*>(transform());
    return m_Rect.Get();
}

void ContentSizeFitterWithScale::SetHorizontalFit(FitMode value) {
    m_HorizontalFit = value;
    MarkForRebuild();
}

void ContentSizeFitterWithScale::SetVerticalFit(FitMode value) {
    m_VerticalFit = value;
    MarkForRebuild();
}

void ContentSizeFitterWithScale::MarkForRebuild() {
    // FitAxis would skip both axes, so a rebuild would change nothing here.
    if (m_HorizontalFit == FitMode::Unconstrained && m_VerticalFit == FitMode::Unconstrained) return;
    if (isActiveAndEnabled()) Engine::LayoutRebuilder::MarkLayoutForRebuild(Rect());
}

void ContentSizeFitterWithScale::FitAxis(int axis) {
    if ((axis == 0 ? m_HorizontalFit : m_VerticalFit) == FitMode::Unconstrained) return;
    float largest = 0.0f;
    for (const auto& tracked : trackedRectTransforms) {
        if (!tracked || !tracked->gameObject()->activeInHierarchy()) continue;
        const Engine::Rect r = tracked->rect();
        const Engine::Vector3& scale = tracked->localScale();
        // A rect 100 wide at scale 1.2 counts as 120.
        largest = std::max(largest, axis == 0 ? r.width * scale.x : r.height * scale.y);
    }
    // Nothing shown: the size stays as it was.
    if (largest <= 0.0f) return;
    Rect()->SetSizeWithCurrentAnchors(axis == 0 ? Engine::RectTransform::Axis::Horizontal
                                                : Engine::RectTransform::Axis::Vertical,
                                      largest);
}

} // namespace Tarvo::Velorun::UI
