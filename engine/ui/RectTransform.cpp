/*
 * Turns anchors, pivot and size delta into a local position and a stored size. The setters all end
 * in Apply, which places the element against its parent's rect, passes a changed rect on to the
 * child rects and marks the layout for rebuild. The anchored position isn't stored: it is the
 * local position minus the reference point of the last Apply, so that reference must change only
 * together with the position.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {

Rect RectTransform::ParentRect() const {
    const auto* parentRect = dynamic_cast<const RectTransform*>(parent());
    return parentRect ? parentRect->rect() : Rect{};
}

// The anchor box is the part of the parent rect between the two anchors. With a parent from -200,
// 400 wide, anchors 0.25 and 0.75, pivot 0.5 and a size delta of -20, the box starts at -100 and
// is 200 wide, so the reference is 0 and the width 180.
RectTransform::Placement RectTransform::PlaceIn(const Rect& p) const {
    const Vector2 parentSize{p.width, p.height};
    const Vector2 boxMin = Vector2{p.x, p.y} + Vector2::Scale(minAnchor, parentSize);
    const Vector2 boxSize = Vector2::Scale(maxAnchor - minAnchor, parentSize);
    return {boxMin + Vector2::Scale(boxSize, pivotPoint), boxSize + deltaSize};
}

Vector2 RectTransform::LocalXY() const { return {localPosition().x, localPosition().y}; }

void RectTransform::Apply(Vector2 anchored) {
    const Placement placed = PlaceIn(ParentRect());
    reference = placed.reference;
    const Vector2 at = reference + anchored;
    SetLocalPosition({at.x, at.y, localPosition().z});
    // Children depend only on the size and pivot of this rect, so a plain move ends here. The
    // pivot is compared too because it shifts rect() even at the same size.
    if (placed.size == size && pivotPoint == laidOutPivot) return;
    size = placed.size;
    laidOutPivot = pivotPoint;
    // Each child's anchored position is read against its old reference, before its own Apply
    // replaces it, and so survives the change.
    for (int i = 0; i < childCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) child->Apply(child->anchoredPosition());
    LayoutRebuilder::MarkLayoutForRebuild(this);
}

Vector2 RectTransform::anchoredPosition() const { return LocalXY() - reference; }
void RectTransform::SetAnchoredPosition(Vector2 value) { Apply(value); }

void RectTransform::SetKeepingAnchoredPosition(Vector2& field, Vector2 value) {
    const Vector2 anchored = anchoredPosition();
    field = value;
    Apply(anchored);
}

void RectTransform::SetAnchorMin(Vector2 value) { SetKeepingAnchoredPosition(minAnchor, value); }

void RectTransform::SetAnchorMax(Vector2 value) { SetKeepingAnchoredPosition(maxAnchor, value); }

void RectTransform::SetPivot(Vector2 value) { SetKeepingAnchoredPosition(pivotPoint, value); }

void RectTransform::SetSizeDelta(Vector2 value) { SetKeepingAnchoredPosition(deltaSize, value); }

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(deltaSize, pivotPoint); }

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(deltaSize, Vector2::one() - pivotPoint);
}

// The size delta is the distance between the two offsets. With offsets -50 and 50 and pivot 0.5, a
// new minimum of -30 gives a delta of 80 and an anchored position of 10, which leaves the maximum
// at 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 keptMax = offsetMax();
    deltaSize = keptMax - value;
    Apply(value + Vector2::Scale(deltaSize, pivotPoint));
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 keptMin = offsetMin();
    deltaSize = value - keptMin;
    Apply(keptMin + Vector2::Scale(deltaSize, pivotPoint));
}

Rect RectTransform::rect() const {
    return {-size.x * pivotPoint.x, -size.y * pivotPoint.y, size.x, size.y};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    const Rect r = rect();
    corners[0] = TransformPoint({r.x, r.y, 0.0f});
    corners[1] = TransformPoint({r.x, r.y + r.height, 0.0f});
    corners[2] = TransformPoint({r.x + r.width, r.y + r.height, 0.0f});
    corners[3] = TransformPoint({r.x + r.width, r.y, 0.0f});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float newSize) {
    const int i = static_cast<int>(axis);
    Vector2 delta = deltaSize;
    // Size minus size delta is the anchor box's size: for a box of 200, a wanted size of 150 gives
    // a delta of -50.
    delta[i] = newSize - (size[i] - deltaSize[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float newSize) {
    const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool farEdge = edge == Edge::Top || edge == Edge::Right;
    Vector2 anchored = anchoredPosition();
    minAnchor[i] = maxAnchor[i] = farEdge ? 1.0f : 0.0f;
    deltaSize[i] = newSize;
    // At a far edge the inset runs inwards, hence the minus: inset 10, size 100 and pivot 0.5 give
    // -60, which puts the element's far side at -10.
    anchored[i] = farEdge ? -inset - newSize * (1.0f - pivotPoint[i]) : inset + newSize * pivotPoint[i];
    Apply(anchored);
}

void RectTransform::SetParent(Transform* newParent, bool worldPositionStays) {
    const Vector2 anchored = anchoredPosition();
    Transform* before = parent();
    Transform::SetParent(newParent, worldPositionStays);
    if (parent() == before) return;
    if (auto* old = dynamic_cast<RectTransform*>(before)) LayoutRebuilder::MarkLayoutForRebuild(old);
    // The stored reference still belongs to the old parent here, so a kept world position is
    // measured against the new parent's placement instead.
    Apply(worldPositionStays ? LocalXY() - PlaceIn(ParentRect()).reference : anchored);
    LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::RefreshActivation() {
    // A child shown or hidden changes its parent's layout.
    if (auto* p = dynamic_cast<RectTransform*>(parent())) LayoutRebuilder::MarkLayoutForRebuild(p);
}

} // namespace Engine
