/*
 * Derives an element's vertical offsets from the fitter's current anchors and height, once on
 * enable and again whenever the fitter reports a refresh. Without a fitter or a rect transform of
 * its own, the element is left alone.
 */
#include "src/ui/SafeAreaCompensator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/SafeAreaFitter.h"

namespace Tarvo::Velorun::UI {

Engine::RectTransform* SafeAreaCompensator::OwnRect() {
    if (!rectTransform) rectTransform = dynamic_cast<Engine::RectTransform*>(transform());
    return rectTransform;
}

void SafeAreaCompensator::OnEnable() {
    // Runs before subscribing to catch up with a fit made while this was disabled.
    Refresh();
    if (fitter) fitter->Refreshed.Subscribe(Action<>(this, &SafeAreaCompensator::Refresh));
}

void SafeAreaCompensator::OnDisable() {
    if (fitter) fitter->Refreshed.Unsubscribe(Action<>(this, &SafeAreaCompensator::Refresh));
}

void SafeAreaCompensator::Refresh() {
    Engine::RectTransform* own = OwnRect();
    if (!own || !fitter) return;
    // The capture must come before the first write, or already extended offsets would become the
    // starting point.
    if (!isInitialized) {
        initOffsetMax = own->offsetMax();
        initOffsetMin = own->offsetMin();
        initAnchoredPosition = own->anchoredPosition();
        isInitialized = true;
    }
    const Engine::RectTransform* fitted = fitter->rectTransform();
    const float anchorSpan = fitted->anchorMax().y - fitted->anchorMin().y;
    // Guards the division below; collapsed or inverted anchors leave the element as it is.
    if (anchorSpan <= 0.0f) return;
    const float fittedHeight = fitted->rect().height;
    // The height of the whole area the fitter sits in.
    const float fullHeight = fittedHeight / anchorSpan;
    switch (compensationMode) {
    case SafeAreaCompensationMode::Bottom: {
        // With anchors 0.05 to 0.95 and a fitted height of 1800, the full height is 2000 and this
        // inset 100: the top offset rises by 100 and the position drops by 50. Top mode would add
        // 200.
        const float inset = fullHeight * fitted->anchorMin().y;
        own->SetOffsetMin(initOffsetMin);
        own->SetOffsetMax({initOffsetMax.x, initOffsetMax.y + inset});
        own->SetAnchoredPosition(initAnchoredPosition + Engine::Vector2{0.0f, -0.5f * inset});
        break;
    }
    case SafeAreaCompensationMode::Top:
        own->SetOffsetMax({initOffsetMax.x, initOffsetMax.y + (fullHeight - fittedHeight)});
        break;
    case SafeAreaCompensationMode::None: break;
    }
}

} // namespace Tarvo::Velorun::UI
