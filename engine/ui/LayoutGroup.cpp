/*
 * Holds what layout groups share: reading the sizes children ask for, collecting the children, and
 * turning alignment and padding into positions. LayoutUtility polls the components on an object,
 * LayoutElement supplies overriding values, and LayoutGroup offers the placing helpers that its
 * subclasses call. A changed setting only marks a rect with LayoutRebuilder; a group marks its own
 * rect, a LayoutElement marks its parent's.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {
namespace {

// Disabled components and negative values are skipped, and equal priorities yield the larger
// value. If an Image prefers 64 and a LayoutElement 100, the result is 100 because the latter has
// priority 1; leave the LayoutElement at -1 and 64 stands.
float Opinion(const RectTransform* rect, float (ILayoutElement::*read)() const) {
    float best = 0.0f;
    int bestPriority = -1 << 30;
    for (const auto& c : rect->gameObject()->Components()) {
        auto* element = dynamic_cast<ILayoutElement*>(c.get());
        const auto* behaviour = dynamic_cast<const Behaviour*>(c.get());
        if (!element || (behaviour && !behaviour->isActiveAndEnabled())) continue;
        const float value = (element->*read)();
        if (value < 0.0f) continue;
        const int priority = element->layoutPriority();
        if (priority > bestPriority) {
            bestPriority = priority;
            best = value;
        } else if (priority == bestPriority) {
            best = std::max(best, value);
        }
    }
    return best;
}

} // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return Opinion(rect, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    const float preferred = Opinion(rect, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight);
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return Opinion(rect, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight);
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
    const auto* element = rect->gameObject()->GetComponent<LayoutElement>();
    // A disabled LayoutElement loses its say, so its object rejoins the layout.
    return element && element->isActiveAndEnabled() && element->ignoreLayout();
}

void LayoutElement::Set(float& field, float value) {
    field = value;
    SetDirty();
}

void LayoutElement::SetIgnoreLayout(bool value) {
    ignore = value;
    SetDirty();
}

void LayoutElement::SetDirty() {
    // The parent places this object, so the parent is what needs a new layout. Without a
    // RectTransform parent nothing happens.
    if (auto* parent = dynamic_cast<RectTransform*>(transform()->parent())) LayoutRebuilder::MarkLayoutForRebuild(parent);
}

void LayoutGroup::OnAttached() {
    // The unchecked cast in rectTransform() depends on this.
    if (!dynamic_cast<RectTransform*>(transform())) gameObject()->AddComponent<RectTransform>();
}

RectTransform* LayoutGroup::rectTransform() const { return static_cast<RectTransform*>(transform()); }

void LayoutGroup::SetDirty() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

void LayoutGroup::SetPadding(RectOffset value) {
    pad = value;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor value) {
    alignment = value;
    SetDirty();
}

// Rebuilds the list in sibling order. The other passes reuse it without refreshing, so overrides
// must call this before reading rectChildren.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren.clear();
    RectTransform* self = rectTransform();
    for (int i = 0; i < self->childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(self->GetChild(i));
        if (child && child->gameObject()->activeInHierarchy() && !LayoutUtility::IgnoresLayout(child))
            rectChildren.push_back(child);
    }
}

float LayoutGroup::RectSize(int axis) const {
    const Rect r = rectTransform()->rect();
    return axis == 0 ? r.width : r.height;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int index = static_cast<int>(alignment);
    // Relies on TextAnchor listing three columns per row, top row first: index 5 gives 1 across
    // and 0.5 down.
    return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

// In a width of 200 with 10 of padding on each side, a centred block of 100 has 80 to spare and
// starts at 50. Surplus goes negative when the block is too big, so a centred one overhangs both
// sides equally.
float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
    const float withPadding = requiredSpace + (axis == 0 ? pad.horizontal() : pad.vertical());
    const float surplus = RectSize(axis) - withPadding;
    return (axis == 0 ? pad.left : pad.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

// Moves the child while passing its current size back unchanged, for groups that do not control
// it.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    const Rect r = child->rect();
    SetChildAlongAxis(child, axis, pos, axis == 0 ? r.width : r.height);
}

} // namespace Engine
