#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class RectTransform;

// A value between min and max shown by a fill rect and a handle, both anchored to the value's point along
// the direction. Pressing or dragging in the handle's (or the fill's) parent rect sets the value there.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    RectTransform* fillRect() const { return fill.Get(); }
    void SetFillRect(RectTransform* value);
    RectTransform* handleRect() const { return handle.Get(); }
    void SetHandleRect(RectTransform* value);
    Direction direction() const { return way; }
    void SetDirection(Direction value);
    float minValue() const { return low; }
    void SetMinValue(float value);
    float maxValue() const { return high; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return whole; }
    void SetWholeNumbers(bool value);

    float value() const { return current; }
    // Clamped (and rounded for whole numbers); listeners hear of a change.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float value);
    UIEvent<float>& onValueChanged() { return changed; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& eventData);
    int axis() const { return way == Direction::LeftToRight || way == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return way == Direction::RightToLeft || way == Direction::TopToBottom; }

    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
    UIEvent<float> changed;
    Direction way = Direction::LeftToRight;
    float low = 0.0f;
    float high = 1.0f;
    float current = 0.0f;
    bool whole = false;
};

} // namespace Engine
