#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"

namespace Engine {

// The pointer as the handlers see it; positions in screen pixels.
struct PointerEventData {
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    // What the pointer was over when the event was made, what took the press, and what takes the drag.
    Ref<GameObject> hitObject;
    Ref<GameObject> pressObject;
    Ref<GameObject> dragObject;
    bool dragging = false;
    bool eligibleForClick = false;
};

} // namespace Engine
