#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

class Graphic;

// Routes the pointer to interface elements: press, release, click and drag. A drag begins once the pointer
// has moved dragThreshold canvas units (scaled to the pressed canvas) and something under it takes drags;
// from then on the press makes no click.
class EventSystem {
public:
    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The one the canvas module runs (the latest made), or null.
    static EventSystem* current();

    // One frame of the pointer.
    void Process(bool held, Vector2 position);

    // The topmost raycast target under the point: canvases by sort order, later siblings over earlier ones,
    // skipping subtrees whose raycaster is disabled and graphics whose groups do not block raycasts.
    static Graphic* Raycast(Vector2 screenPoint);

    bool IsPointerOverGameObject() const { return isHeld && pointer.hitObject; }
    float dragThreshold() const { return threshold; }
    void SetDragThreshold(float canvasUnits) { threshold = canvasUnits; }

private:
    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release(Vector2 position);

    PointerEventData pointer;
    Vector2 lastPosition;
    float threshold = 10.0f;
    float pressScale = 1.0f;
    bool isHeld = false;
    EventSystem* previous = nullptr;
};

} // namespace Engine
