/*
 * Fits an element to the safe area by turning the area into anchors and zeroing the offsets.
 * Enabled fitters sit in a shared list that RefreshAll walks, and each remembers the last area and
 * screen size to skip needless work.
 */
#include "engine/ui/SafeAreaFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EnabledList.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

SafeAreaFitter::Anchors SafeAreaFitter::AnchorsFor(const Rect& area, Vector2 screen) {
    // Without a usable screen size the element fills its parent. Otherwise, an area from y 100,
    // 1800 high, on a screen 2000 high gives anchors 0.05 and 0.95.
    if (screen.x <= 0.0f || screen.y <= 0.0f) return {Vector2::zero(), Vector2::one()};
    return {{area.x / screen.x, area.y / screen.y},
            {(area.x + area.width) / screen.x, (area.y + area.height) / screen.y}};
}

void SafeAreaFitter::OnAttached() {
    if (!dynamic_cast<RectTransform*>(transform())) gameObject()->AddComponent<RectTransform>();
}

void SafeAreaFitter::OnEnable() {
    EnabledList<SafeAreaFitter>::Add(this);
    // Forced, so the anchors are set even if the stored area and screen size still match.
    Refresh(true);
}

void SafeAreaFitter::OnDisable() { EnabledList<SafeAreaFitter>::Remove(this); }

void SafeAreaFitter::Refresh(bool force) {
    const Rect area = Screen::safeArea();
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const bool same = area.x == fittedArea.x && area.y == fittedArea.y && area.width == fittedArea.width &&
                      area.height == fittedArea.height && screen == fittedScreen;
    if (same && !force) return;
    fittedArea = area;
    fittedScreen = screen;
    const Anchors anchors = AnchorsFor(area, screen);
    auto* rt = static_cast<RectTransform*>(transform());
    rt->SetAnchorMin(anchors.min);
    rt->SetAnchorMax(anchors.max);
    // Changing the anchors keeps the size delta and anchored position, so the offsets have to be
    // zeroed for the rect to match its anchor box.
    rt->SetOffsetMin(Vector2::zero());
    rt->SetOffsetMax(Vector2::zero());
}

void SafeAreaFitter::RefreshAll() {
    for (SafeAreaFitter* fitter : EnabledList<SafeAreaFitter>::Items()) fitter->Refresh(false);
}

} // namespace Engine
