#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/platform/Screen.h"

namespace Engine {

// A transform laid out inside its parent's rect. Anchors are points of the parent rect (0..1), the pivot a
// point of its own rect; the local origin sits at the pivot, so rect() is relative to it. A parent without a
// rect counts as an empty rect at its origin. Adding one to a game object replaces its Transform.
//
// The local position stays the source of truth (tweens and Transform code may move it); the anchored
// position is read back from it. When the parent's rect changes, children keep their anchored positions.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Bottom, Top };

    Vector2 anchorMin() const { return minAnchor; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return maxAnchor; }
    void SetAnchorMax(Vector2 value);
    Vector2 pivot() const { return pivotPoint; }
    void SetPivot(Vector2 value);
    Vector2 sizeDelta() const { return deltaSize; }
    void SetSizeDelta(Vector2 value);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    // The rect's corners relative to the anchor box's corners.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);

    // In local space: the pivot is the origin.
    Rect rect() const;
    // Bottom left, top left, top right, bottom right.
    void GetWorldCorners(Vector3 corners[4]) const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the element to one edge of its parent, inset from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Keeping the world position changes the anchored position; not keeping it keeps the anchored values.
    void SetParent(Transform* newParent, bool worldPositionStays = true) override;

private:
    struct Placement {
        Vector2 reference;  // where a zero anchored position puts the pivot
        Vector2 size;
    };
    Placement PlaceIn(const Rect& parentRect) const;
    Rect ParentRect() const;
    Vector2 LocalXY() const;
    // Lays the element out at the anchored position, then its children if its rect changed.
    void Apply(Vector2 anchored);
    // Sets one of the layout values; the anchored position stays what it was.
    void SetKeepingAnchoredPosition(Vector2& field, Vector2 value);
    void RefreshActivation() override;

    Vector2 minAnchor{0.5f, 0.5f};
    Vector2 maxAnchor{0.5f, 0.5f};
    Vector2 pivotPoint{0.5f, 0.5f};
    Vector2 deltaSize{100.0f, 100.0f};
    Vector2 reference;
    Vector2 size{100.0f, 100.0f};
    Vector2 laidOutPivot{0.5f, 0.5f};
};

} // namespace Engine
