/*
 * Lays children out in a single row or column, with one algorithm serving both directions.
 * CalculateAlongAxis adds the children's sizes up along the line and takes the largest across it,
 * storing the result in total. SetChildrenAlongAxis later compares those totals with the rect's
 * real size and hands out the room. Both get child sizes from SizesOf, so measuring and placing
 * follow the same rules, and the input pass for an axis must precede its layout pass.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float value) {
    gap = value;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetFlag(bool& flag, bool value) {
    flag = value;
    SetDirty();
}

// An uncontrolled child reports its current size as both minimum and preferred, so it is never
// squeezed. Force expand raises flexible to at least 1 but keeps a larger value, so a child with 3
// still gets three shares.
HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(RectTransform* child,
                                                                                    int axis) const {
    ChildSizes sizes{};
    if (control[axis]) {
        sizes = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
                 LayoutUtility::GetFlexibleSize(child, axis)};
    } else {
        const Rect r = child->rect();
        sizes.min = sizes.preferred = axis == 0 ? r.width : r.height;
        sizes.flexible = 0.0f;
    }
    if (expand[axis]) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalculateAlongAxis(0);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() { CalculateAlongAxis(1); }

void HorizontalOrVerticalLayoutGroup::CalculateAlongAxis(int axis) {
    const float padSum = axis == 0 ? padding().horizontal() : padding().vertical();
    const bool alongLine = (axis == 1) == isVertical;
    Totals t{padSum, padSum, 0.0f};
    for (RectTransform* child : rectChildren) {
        const ChildSizes s = SizesOf(child, axis);
        if (alongLine) {
            t.min += s.min + gap;
            t.preferred += s.preferred + gap;
            t.flexible += s.flexible;
        } else {
            t.min = std::max(t.min, s.min + padSum);
            t.preferred = std::max(t.preferred, s.preferred + padSum);
            t.flexible = std::max(t.flexible, s.flexible);
        }
    }
    // Each child added a gap, but the last has none after it. Children preferring 30 and 50 with
    // gap 10 and padding 20 total 110.
    if (alongLine && !rectChildren.empty()) {
        t.min -= gap;
        t.preferred -= gap;
    }
    t.preferred = std::max(t.preferred, t.min);
    total[axis] = t;
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const float size = RectSize(axis);
    const bool alongLine = (axis == 1) == isVertical;
    const float align = AlignmentOnAxis(axis);
    if (!alongLine) {
        const float inner = size - (axis == 0 ? padding().horizontal() : padding().vertical());
        for (RectTransform* child : rectChildren) {
            const ChildSizes s = SizesOf(child, axis);
            // With 100 inside the padding, a child with minimum 20 and preferred 60 gets 60, or
            // all 100 if flexible. A child whose minimum exceeds the inner room keeps that minimum
            // and overhangs.
            const float room = Mathf::Clamp(inner, s.min, s.flexible > 0.0f ? size : s.preferred);
            const float start = StartOffset(axis, room);
            if (control[axis]) {
                SetChildAlongAxis(child, axis, start, room);
            } else {
                SetChildAlongAxis(child, axis, start + (room - s.preferred) * align);
            }
        }
        return;
    }
    const Totals& t = total[axis];
    float pos = axis == 0 ? padding().left : padding().top;
    float perFlexible = 0.0f;
    const float surplus = size - t.preferred;
    if (surplus > 0.0f) {
        // Nobody can absorb the surplus, so the whole block is aligned instead. StartOffset adds
        // the padding itself, hence its removal here.
        if (t.flexible == 0.0f) {
            const float padSum = axis == 0 ? padding().horizontal() : padding().vertical();
            pos = StartOffset(axis, t.preferred - padSum);
        } else {
            perFlexible = surplus / t.flexible;
        }
    }
    // Between the minimum and preferred totals, every child gets the same share of its own range.
    const float towardsPreferred = t.min == t.preferred ? 0.0f : Mathf::Clamp01((size - t.min) / (t.preferred - t.min));
    // With totals of 100 minimum and 200 preferred in a rect of 150, a child ranging from 20 to 60
    // gets 40. Below the minimum total, children stay at their minimum and run past the edge.
    for (RectTransform* child : rectChildren) {
        const ChildSizes s = SizesOf(child, axis);
        const float room = Mathf::LerpUnclamped(s.min, s.preferred, towardsPreferred) + s.flexible * perFlexible;
        if (control[axis]) {
            SetChildAlongAxis(child, axis, pos, room);
        } else {
            SetChildAlongAxis(child, axis, pos + (room - s.preferred) * align);
        }
        // Advances by the room given, not the child's own size, so uncontrolled children still
        // space out evenly under force expand.
        pos += room + gap;
    }
}

} // namespace Engine
