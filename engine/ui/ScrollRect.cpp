/*
 * Moves a content rect within a viewport by dragging, inertia and a spring. The drag handlers
 * place the content directly, while Advance, run from AdvanceAll, measures speed during a drag,
 * carries the motion on after it and reports changes. Both ask CalculateOffset how far the content
 * has left the view uncovered, and that compares bounds in the viewport's local space.
 * previousPosition links the steps: it feeds the speed estimate and decides whether listeners are
 * called.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/EnabledList.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace Engine {
namespace {

// How far an overstretched drag shows: less and less the further it is pulled.
float RubberDelta(float overStretching, float viewSize) {
    // Grows with the pull but stays below the view size: in a view of 100, a pull of 100 shows
    // about 35.5.
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretching);
}

} // namespace

void ScrollRect::OnAttached() {
    if (!dynamic_cast<RectTransform*>(transform())) gameObject()->AddComponent<RectTransform>();
}

void ScrollRect::OnEnable() {
    EnabledList<ScrollRect>::Add(this);
    // Starting from the current position keeps moves made while disabled from being reported as a
    // change.
    if (RectTransform* c = content()) previousPosition = c->anchoredPosition();
}

void ScrollRect::OnDisable() {
    EnabledList<ScrollRect>::Remove(this);
    // A drag cut off by disabling must not go on when the view is enabled again, so its state and
    // speed are dropped.
    dragging = false;
    speed = Vector2::zero();
}

void ScrollRect::SetContent(RectTransform* value) {
    contentRect = value;
    if (value) previousPosition = value->anchoredPosition();
}

void ScrollRect::SetViewport(RectTransform* value) { viewportRect = value; }

RectTransform* ScrollRect::viewport() const {
    RectTransform* own = viewportRect.Get();
    return own ? own : static_cast<RectTransform*>(transform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const Rect r = viewport()->rect();
    return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

// Needs a content rect; callers check for one first. All four corners are mapped because rotated
// content can have its extremes at any of them.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* c = content();
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    const RectTransform* view = viewport();
    Bounds b{{Mathf::Infinity, Mathf::Infinity}, {Mathf::NegativeInfinity, Mathf::NegativeInfinity}};
    for (const Vector3& corner : corners) {
        const Vector3 p = view->InverseTransformPoint(corner);
        b.min = Vector2::Min(b.min, {p.x, p.y});
        b.max = Vector2::Max(b.max, {p.x, p.y});
    }
    // Small content is treated as if it filled the view. Content 60 high in a view of 100 with
    // pivot 1 is extended by 40 downwards only, so it rests at the top.
    const Vector2 excess = ViewBounds().size() - b.size();
    const Vector2 pivot = c->pivot();
    for (int i = 0; i < 2; ++i) {
        if (excess[i] <= 0.0f) continue;
        b.min[i] -= excess[i] * pivot[i];
        b.max[i] += excess[i] * (1.0f - pivot[i]);
    }
    return b;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movement == MovementType::Unrestricted) return offset;
    const Bounds view = ViewBounds();
    const Bounds moved = ContentBounds();
    for (int i = 0; i < 2; ++i) {
        if (!axisEnabled[i]) continue;
        const float min = moved.min[i] + delta[i];
        const float max = moved.max[i] + delta[i];
        // With a view from 0 to 100 and content from -50 to 150, a delta of 70 moves the low end
        // to 20 and gives an offset of -20. Content that covers both ends gives zero.
        if (min > view.min[i]) {
            offset[i] = view.min[i] - min;
        } else if (max < view.max[i]) {
            offset[i] = view.max[i] - max;
        }
        // The round trip through world space leaves crumbs; they are no reason to move.
        if (std::abs(offset[i]) < 1e-3f) offset[i] = 0.0f;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* c = content();
    Vector2 now = c->anchoredPosition();
    // A disabled axis keeps its current value, whatever the caller computed for it.
    for (int i = 0; i < 2; ++i)
        if (axisEnabled[i]) now[i] = position[i];
    if (now != c->anchoredPosition()) c->SetAnchoredPosition(now);
}

void ScrollRect::Advance(float dt) {
    RectTransform* c = content();
    // The time step is a divisor in the speed estimate below, so zero must not get past here.
    if (!c || dt <= 0.0f) return;
    const Vector2 offset = CalculateOffset(Vector2::zero());
    if (!dragging && (offset != Vector2::zero() || speed != Vector2::zero())) {
        Vector2 position = c->anchoredPosition();
        for (int i = 0; i < 2; ++i) {
            if (!axisEnabled[i]) {
                speed[i] = 0.0f;
            } else if (movement == MovementType::Elastic && offset[i] != 0.0f) {
                float v = speed[i];
                const float target = position[i] + offset[i];
                // SmoothDamp updates v in place; it is written back to speed so the next step
                // continues the same motion.
                position[i] = Mathf::SmoothDamp(position[i], target, v, springTime, Mathf::Infinity, dt);
                speed[i] = std::abs(v) < 1.0f ? 0.0f : v;
                // The spring only nears its end; a hundredth of a unit away it is there, and the view rests.
                if (std::abs(target - position[i]) < 0.01f) position[i] = target;
            } else if (hasInertia) {
                // The power makes the slowdown independent of the step length: at a rate of 0.135,
                // a speed of 1000 falls to 135 after one second, however the second is divided.
                speed[i] *= std::pow(deceleration, dt);
                if (std::abs(speed[i]) < 1.0f) speed[i] = 0.0f;
                position[i] += speed[i] * dt;
            } else {
                speed[i] = 0.0f;
            }
        }
        // The content hasn't moved yet, so the overshoot is worked out for the planned position
        // and removed before it is applied.
        if (movement == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        SetContentPosition(position);
    }
    // While dragged, the speed follows the content's recent motion, so a flick carries on after release.
    if (dragging && hasInertia) speed = Vector2::Lerp(speed, (c->anchoredPosition() - previousPosition) / dt, dt * 10.0f);
    // Compares positions rather than tracking who moved the content, so drags and moves from code
    // are reported too. The old position is replaced before the call, so a listener that moves the
    // content causes a report on the next step.
    if (c->anchoredPosition() != previousPosition) {
        previousPosition = c->anchoredPosition();
        valueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::AdvanceAll(float deltaTime) {
    auto& all = EnabledList<ScrollRect>::Items();
    // A listener may disable a scroll view; walk by index.
    for (size_t i = 0; i < all.size(); ++i) all[i]->Advance(deltaTime);
}

Vector2 ScrollRect::normalizedPosition() const {
    Vector2 result;
    if (!content()) return result;
    const Bounds view = ViewBounds();
    const Bounds b = ContentBounds();
    for (int i = 0; i < 2; ++i) {
        const float hidden = b.size()[i] - view.size()[i];
        // Content of 300 in a view of 100 hides 200; with its low end 50 below the view's, the
        // result is 0.25.
        result[i] = hidden > 0.0f ? (view.min[i] - b.min[i]) / hidden : 0.0f;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedAxis(value.x, 0);
    SetNormalizedAxis(value.y, 1);
}

void ScrollRect::SetNormalizedAxis(float value, int axis) {
    RectTransform* c = content();
    if (!c) return;
    speed = Vector2::zero();
    const Bounds view = ViewBounds();
    const Bounds b = ContentBounds();
    const float hidden = b.size()[axis] - view.size()[axis];
    // The inverse of normalizedPosition: it finds where the content's low end should be and shifts
    // by the difference. The value isn't clamped, and content that fits has nothing hidden, so the
    // target is the view's low end.
    const float targetMin = view.min[axis] - value * hidden;
    Vector2 position = c->anchoredPosition();
    position[axis] += targetMin - b.min[axis];
    if (position != c->anchoredPosition()) c->SetAnchoredPosition(position);
}

bool ScrollRect::CursorInViewport(const PointerEventData& eventData, Vector2& local) const {
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), eventData.position, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { speed = Vector2::zero(); }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    // CursorInViewport also fills in the drag's starting point; if the point can't be mapped, no
    // drag begins.
    if (!content() || !CursorInViewport(eventData, dragStartCursor)) return;
    dragStartContent = content()->anchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    Vector2 cursor;
    if (!dragging || !content() || !CursorInViewport(eventData, cursor)) return;
    // Measured from the start of the drag, not the last event, so limiting the position in one
    // event doesn't build up an error in later ones.
    Vector2 position = dragStartContent + (cursor - dragStartCursor);
    const Vector2 offset = CalculateOffset(position - content()->anchoredPosition());
    position += offset;
    if (movement == MovementType::Elastic) {
        // The offset has already pulled the content back to its end; this gives part of the
        // overshoot back, so it visibly stretches past.
        const Vector2 viewSize = ViewBounds().size();
        for (int i = 0; i < 2; ++i)
            if (offset[i] != 0.0f) position[i] -= RubberDelta(offset[i], viewSize[i]);
    }
    SetContentPosition(position);
}

// The speed is left alone, so Advance can carry on from it.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging = false; }

} // namespace Engine
