#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

class RectTransform;

// Screen points and rects of overlay canvases, whose world space is screen pixels: a screen point is cast
// along +z onto the rect's plane, so rotated and scaled elements are hit where they are drawn.
class RectTransformUtility {
public:
    // False when the rect's plane is edge-on to the screen.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, Vector2& localPoint);
    // Edges count as inside; a rect scaled to nothing contains nothing.
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint);
};

} // namespace Engine
