/*
 * Converts the safe area into anchors, applies them and then tells subscribers. This happens on
 * waking and after a size change: Update compares the rect with the last seen size and schedules a
 * refresh for the next frame. Refresh records the size it produced, which keeps its own work from
 * triggering another round.
 */
#include "src/ui/SafeAreaFitter.h"

#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFitter.h"

#include <algorithm>

namespace Tarvo::Velorun::UI {
namespace {

Engine::Vector2 SizeOf(const Engine::RectTransform* rt) {
    const Engine::Rect r = rt->rect();
    return {r.width, r.height};
}

} // namespace

SafeAreaFitter::Anchors SafeAreaFitter::AnchorsFor(Engine::Rect r, Engine::Vector2 screen, bool ignoreBottom,
                                                   bool ignoreSides, Engine::Vector2 minRestriction,
                                                   Engine::Vector2 maxRestriction) {
    // Stretches down without moving the top edge: y 100 with height 1800 becomes y 0 with height
    // 1900.
    if (ignoreBottom) r = {r.x, 0.0f, r.width, r.height + r.y};
    // Works on the result of the step above, so both flags can apply together.
    if (ignoreSides) r = {0.0f, r.y, screen.x, r.height};
    const auto fitted = Engine::SafeAreaFitter::AnchorsFor(r, screen);
    // Restrictions can only widen the area: a fitted lower anchor of 0.05 stays with a restriction
    // of 1 and becomes 0 with a restriction of 0.
    return {{std::min(fitted.min.x, minRestriction.x), std::min(fitted.min.y, minRestriction.y)},
            {std::max(fitted.max.x, maxRestriction.x), std::max(fitted.max.y, maxRestriction.y)}};
}

void SafeAreaFitter::Refresh() {
    const Engine::Vector2 screen{static_cast<float>(Engine::Screen::width()),
                                 static_cast<float>(Engine::Screen::height())};
    const Anchors anchors = AnchorsFor(Engine::Screen::safeArea(), screen, ignoreBottom, ignoreSides,
                                       minAnchorRestriction, maxAnchorRestriction);
    rectTransform()->SetAnchorMin(anchors.min);
    rectTransform()->SetAnchorMax(anchors.max);
    // Its own new size is no change to answer.
    seenSize = SizeOf(rectTransform());
    // Comes after the anchors are set, so subscribers measure the new rect.
    Refreshed.Invoke();
}

void SafeAreaFitter::Awake() { Refresh(); }

void SafeAreaFitter::Update() {
    const Engine::Vector2 size = SizeOf(rectTransform());
    if (size == seenSize) return;
    seenSize = size;
    // Dropping the earlier wait keeps at most one refresh pending.
    StopCoroutine(pendingRefresh);
    pendingRefresh = StartCoroutine(RefreshNextFrame());
}

Engine::Routine SafeAreaFitter::RefreshNextFrame() {
    co_await Engine::NextFrame();
    Refresh();
}

} // namespace Tarvo::Velorun::UI
