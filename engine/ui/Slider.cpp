/*
 * Holds a value between two limits and shows it through the anchors of a fill and a handle.
 * Changes to the limits or rounding go through Set, which clamps, rounds, updates the visuals and
 * then notifies. Pointer input takes the opposite path: a screen point becomes a fraction of the
 * track, then a value.
 */
#include "engine/ui/Slider.h"

#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace Engine {

void Slider::SetFillRect(RectTransform* value) {
    fill = value;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* value) {
    handle = value;
    UpdateVisuals();
}

void Slider::SetDirection(Direction value) {
    way = value;
    UpdateVisuals();
}

void Slider::SetMinValue(float value) {
    low = value;
    Set(current, true);
}

void Slider::SetMaxValue(float value) {
    high = value;
    Set(current, true);
}

void Slider::SetWholeNumbers(bool value) {
    whole = value;
    Set(current, true);
}

void Slider::Set(float value, bool notify) {
    // The limits are sorted first, so a minimum above the maximum still gives a valid range.
    float v = Mathf::Clamp(value, Mathf::Min(low, high), Mathf::Max(low, high));
    if (whole) v = std::round(v);
    const bool differs = v != current;
    current = v;
    // Runs even when the value is unchanged, since a moved limit alters its fraction of the range.
    UpdateVisuals();
    if (differs && notify) changed.Invoke(current);
}

// Equal limits leave no range to divide by, so the fraction is set to zero.
float Slider::normalizedValue() const { return low == high ? 0.0f : Mathf::InverseLerp(low, high, current); }

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(low, high, value)); }

void Slider::UpdateVisuals() {
    const int i = axis();
    const float n = normalizedValue();
    if (RectTransform* f = fill.Get()) {
        Vector2 min = Vector2::zero(), max = Vector2::one();
        if (reversed()) {
            // A reversed fill grows from the far end: at 0.3 it covers 0.7 to 1.
            min[i] = 1.0f - n;
        } else {
            max[i] = n;
        }
        f->SetAnchorMin(min);
        f->SetAnchorMax(max);
    }
    if (RectTransform* h = handle.Get()) {
        Vector2 min = Vector2::zero(), max = Vector2::one();
        // Equal anchors pin the handle to a point along the axis, while it stretches across the
        // other.
        min[i] = max[i] = reversed() ? 1.0f - n : n;
        h->SetAnchorMin(min);
        h->SetAnchorMax(max);
    }
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    // The handle's parent is the track whenever there is a handle; the fill's parent serves only
    // without one.
    RectTransform* track = handle ? dynamic_cast<RectTransform*>(handle->parent())
                                  : (fill ? dynamic_cast<RectTransform*>(fill->parent()) : nullptr);
    Vector2 local;
    if (!track || !RectTransformUtility::ScreenPointToLocalPointInRectangle(track, eventData.position, local)) return;
    const Rect r = track->rect();
    const int i = axis();
    const float start = i == 0 ? r.x : r.y;
    const float length = i == 0 ? r.width : r.height;
    if (length <= 0.0f) return;
    // On a track from -100, 200 long, a local point of 50 gives 0.75, or 0.25 when reversed.
    // Points beyond the ends clamp to the limits.
    const float n = Mathf::Clamp01((local[i] - start) / length);
    SetNormalizedValue(reversed() ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (IsInteractable()) SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) SetFromPointer(eventData);
}

} // namespace Engine
