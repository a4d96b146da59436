/*
 * Sets the element's own size from its layout sizes, one axis at a time. Enabling it or changing a
 * fit only asks for a rebuild; the size changes when the SetLayout methods run.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// rectTransform() casts without a check, so an object with another kind of transform gets a
// RectTransform here.
void ContentSizeFitter::OnAttached() {
    if (!dynamic_cast<RectTransform*>(transform())) gameObject()->AddComponent<RectTransform>();
}

void ContentSizeFitter::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

RectTransform* ContentSizeFitter::rectTransform() const { return static_cast<RectTransform*>(transform()); }

void ContentSizeFitter::SetFit(int axis, FitMode value) {
    fit[axis] = value;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::FitAxis(int axis) {
    // An unconstrained axis keeps its present size.
    if (fit[axis] == FitMode::Unconstrained) return;
    RectTransform* rt = rectTransform();
    const float size = fit[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                     : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

} // namespace Engine
