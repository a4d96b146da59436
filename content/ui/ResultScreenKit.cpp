/*
 * Supplies the parts that result windows have in common, each function adding one part under the
 * rect it is given. A window starts with the backdrop, puts the panel and currency pill in the
 * safe area that call returns, and adds the flight layers to the window root at the end.
 */
#include "content/ui/ResultScreenKit.h"

#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "src/ui/SafeAreaFitter.h"
#include "src/widgets/AnimatedButton.h"
#include "src/widgets/BossUnlockProgressBar.h"
#include "src/widgets/CurrencyAnimator.h"
#include "src/widgets/PlayerCurrencyIndicator.h"

#include <memory>

namespace Tarvo::Velorun::Content::ResultScreenKit {

using Engine::RectTransform;
using Engine::Vector2;
namespace Palette = UIKit::Palette;
namespace TypeSize = UIKit::TypeSize;

RectTransform* AddBackdropAndSafeArea(RectTransform* windowRoot) {
    UIKit::AddImage(UIKit::AddStretched("Backdrop", windowRoot), "", Palette::Shade, true);
    RectTransform* safe = UIKit::AddStretched("SafeArea", windowRoot);
    safe->gameObject()->AddComponent<UI::SafeAreaFitter>();
    return safe;
}

RectTransform* AddPanel(RectTransform* safeArea) {
    RectTransform* panel = UIKit::AddAnchored("Panel", safeArea, {0.5f, 0.0f}, PanelSize, {0.0f, PanelBottom});
    // The shadow and face are sibling children because a parent's own image draws beneath its
    // children: an image on the panel itself would end up under the shadow.
    RectTransform* shadow = UIKit::AddStretched("Shadow", panel);
    // Reaches 24 past each side, 36 below and 12 above, so the shadow appears to fall 12
    // downwards.
    shadow->SetOffsetMin({-24.0f, -36.0f});
    shadow->SetOffsetMax({24.0f, 12.0f});
    UIKit::AddImage(shadow, "ShadowSoft");
    UIKit::AddImage(UIKit::AddStretched("Face", panel), "PanelLight");
    return panel;
}

CurrencyPill AddCurrencyPill(RectTransform* safeArea) {
    RectTransform* pill = UIKit::AddAnchored("CurrencyPill", safeArea, {1.0f, 1.0f}, CurrencyPillSize, {-EdgeMargin, -EdgeMargin});
    UIKit::AddImage(pill, "Pill", Palette::Navy);
    RectTransform* coin = UIKit::AddAnchored("CurrencyCoin", pill, {0.0f, 0.5f}, {96.0f, 96.0f}, {12.0f, 0.0f});
    UIKit::AddImage(coin, "IconCoin");
    RectTransform* amount = UIKit::AddAnchored("CurrencyLabel", pill, {1.0f, 0.5f}, {250.0f, 100.0f}, {-28.0f, 0.0f});
    UIKit::AddLabel(amount, "0", {.size = TypeSize::Number, .color = Palette::Gold, .alignment = Engine::TextAnchor::MiddleRight,
                                  .tabularFigures = true});
    auto* indicator = pill->gameObject()->AddComponent<UI::PlayerCurrencyIndicator>();
    // Relies on AddLabel putting the Text on the amount's own object.
    indicator->currencyLabel = amount->gameObject()->GetComponent<Engine::Text>();
    return {indicator, coin};
}

UI::CurrencyAnimator* AddFlights(RectTransform* windowRoot, const std::string& name, const std::string& sprite,
                                 Vector2 iconSize, RectTransform* start, RectTransform* finish) {
    // Stretched over the window root rather than the safe area, so it spans both ends of a flight
    // wherever they sit in the window.
    RectTransform* layer = UIKit::AddStretched(name, windowRoot);
    auto* animator = layer->gameObject()->AddComponent<UI::CurrencyAnimator>();
    animator->CurrencyImage = Engine::Sprite::Load("UI/Sprites/" + sprite);
    animator->CurrencyImageSize = iconSize;
    animator->targetObject = layer;
    // Only the rects are stored and no position is read here, so the layout need not be settled
    // yet.
    animator->CurrencyStart = start;
    animator->CurrencyFinish = finish;
    return animator;
}

} // namespace Tarvo::Velorun::Content::ResultScreenKit
