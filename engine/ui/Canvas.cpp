/*
 * Fits root canvases to the screen and hands out the enabled canvases in draw order. Enabling a
 * canvas or changing its order only marks the shared list dirty; SortedCanvases sorts it in place
 * on the next call. Fitting runs when a canvas is enabled and again through FitAllToScreen.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EnabledList.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFitter.h"

#include <algorithm>

namespace Engine {
namespace {

unsigned nextSerial = 0;
bool orderDirty = false;

} // namespace

// rectTransform() casts without a check, so the object has to carry a RectTransform from the
// start.
void Canvas::OnAttached() {
    if (!dynamic_cast<RectTransform*>(transform())) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    // Enabling again takes a higher serial, which puts the canvas above others of equal order.
    enableSerial = ++nextSerial;
    EnabledList<Canvas>::Add(this);
    orderDirty = true;
    FitToScreen();
}

void Canvas::OnDisable() { EnabledList<Canvas>::Remove(this); }

void Canvas::SetSortingOrder(int value) {
    order = value;
    orderDirty = true;
}

void Canvas::SetScaleFactor(float value) {
    // Zero, negative and NaN values leave the old factor in place, because FitToScreen divides by
    // it.
    if (value > 0.0f) factor = value;
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // Walks to the very top, so the outermost canvas wins; with none above, the result is this
    // canvas.
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    return root;
}

RectTransform* Canvas::rectTransform() const { return static_cast<RectTransform*>(transform()); }

const std::vector<Canvas*>& Canvas::SortedCanvases() {
    auto& canvases = EnabledList<Canvas>::Items();
    if (orderDirty) {
        std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
            // The serial settles ties, as std::sort does not keep equal items in place: order 0
            // with serials 5 and 2 draws 2 first.
            return a->order != b->order ? a->order < b->order : a->enableSerial < b->enableSerial;
        });
        orderDirty = false;
    }
    return canvases;
}

void Canvas::FitToScreen() {
    if (!isRootCanvas()) return;
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
        SetScaleFactor(scaler->ScaleFactorFor(screen));
    RectTransform* rt = rectTransform();
    // On a 1920x1080 screen with factor 2, the size is 960x540, the scale 2 and the centre (960,
    // 540).
    const Vector2 canvasSize = screen / factor;
    const Vector3 scale{factor, factor, 1.0f};
    const Vector3 centre{screen.x * 0.5f, screen.y * 0.5f, 0.0f};
    if (rt->sizeDelta() != canvasSize) rt->SetSizeDelta(canvasSize);
    if (rt->pivot() != Vector2{0.5f, 0.5f}) rt->SetPivot({0.5f, 0.5f});
    if (!(rt->localScale() == scale)) rt->SetLocalScale(scale);
    if (!(rt->localPosition() == centre)) rt->SetLocalPosition(centre);
}

void Canvas::FitAllToScreen() {
    for (Canvas* canvas : EnabledList<Canvas>::Items()) canvas->FitToScreen();
    SafeAreaFitter::RefreshAll();
}

void Canvas::ForceUpdateCanvases() {
    // Fitting goes first so that layout works from the new canvas sizes.
    FitAllToScreen();
    LayoutRebuilder::RebuildPending();
}

} // namespace Engine
