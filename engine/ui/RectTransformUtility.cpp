/*
 * Maps a screen point onto a rect's plane and tests it against the rect. The hit test relies on
 * the mapping, so both work in the rect's local space, where rotation and scale are already
 * undone.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              Vector2& localPoint) {
    const Vector3 normal = rect->forward();
    if (std::abs(normal.z) < 1e-6f) return false;
    const Vector3 origin = rect->position();
    // Solves the plane equation for z at the given x and y; the division is why an edge-on plane
    // is turned away first.
    const float z = (Vector3::Dot(normal, origin) - normal.x * screenPoint.x - normal.y * screenPoint.y) / normal.z;
    const Vector3 local = rect->InverseTransformPoint({screenPoint.x, screenPoint.y, z});
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint) {
    const Vector3 scale = rect->lossyScale();
    // A zero scale can't be inverted, so this comes before the mapping.
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    Vector2 p;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, p)) return false;
    const Rect r = rect->rect();
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

} // namespace Engine
