#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class RectTransform;

// Content larger than its viewport, moved by dragging. Released, it keeps its speed and slows down
// (inertia); past an end it is held back while dragged and springs back after (elastic). A touch stops
// it, and so does setting the position from code. Moves on in the canvas module's late pass, in real time.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const { return contentRect.Get(); }
    void SetContent(RectTransform* value);
    // Null means the scroll view's own rect.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* value);
    bool horizontal() const { return axisEnabled[0]; }
    void SetHorizontal(bool value) { axisEnabled[0] = value; }
    bool vertical() const { return axisEnabled[1]; }
    void SetVertical(bool value) { axisEnabled[1] = value; }
    MovementType movementType() const { return movement; }
    void SetMovementType(MovementType value) { movement = value; }
    // Seconds the spring takes (roughly) to bring the content back.
    float elasticity() const { return springTime; }
    void SetElasticity(float value) { springTime = value; }
    bool inertia() const { return hasInertia; }
    void SetInertia(bool value) { hasInertia = value; }
    // The share of speed left after one second.
    float decelerationRate() const { return deceleration; }
    void SetDecelerationRate(float value) { deceleration = value; }
    Vector2 velocity() const { return speed; }
    void SetVelocity(Vector2 value) { speed = value; }
    void StopMovement() { speed = Vector2::zero(); }

    // 0..1 on each axis, 0 at the left or bottom; 0 when the content fits. Setting it stops the motion.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(value, 0); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(value, 1); }
    UIEvent<Vector2>& onValueChanged() { return valueChanged; }

    // One late step for every enabled scroll view.
    static void AdvanceAll(float deltaTime);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };
    // Both in the viewport's local space; content smaller than the view is widened about its pivot.
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    // How far the content, moved by delta, would have to move back to cover the view.
    Vector2 CalculateOffset(Vector2 delta) const;
    void Advance(float deltaTime);
    void SetContentPosition(Vector2 position);
    void SetNormalizedAxis(float value, int axis);
    bool CursorInViewport(const PointerEventData& eventData, Vector2& local) const;

    Ref<RectTransform> contentRect;
    Ref<RectTransform> viewportRect;
    UIEvent<Vector2> valueChanged;
    Vector2 speed;
    Vector2 previousPosition;
    Vector2 dragStartCursor;
    Vector2 dragStartContent;
    MovementType movement = MovementType::Elastic;
    float springTime = 0.1f;
    float deceleration = 0.135f;
    bool axisEnabled[2] = {true, true};
    bool hasInertia = true;
    bool dragging = false;
};

} // namespace Engine
