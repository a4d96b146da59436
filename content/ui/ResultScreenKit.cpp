#include "content/ui/ResultScreenKit.h"

#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "src/ui/SafeAreaFitter.h"
#include "src/widgets/AnimatedButton.h"
#include "src/widgets/BossUnlockProgressBar.h"
#include "src/widgets/CurrencyAnimator.h"
#include "src/widgets/PlayerCurrencyIndicator.h"
#include "src/widgets/ProgressStickBar.h"

#include <memory>
#include <optional>

namespace Tarvo::Velorun::Content::ResultScreenKit {

using Engine::RectTransform;
using Engine::Vector2;
namespace Palette = UIKit::Palette;
namespace TypeSize = UIKit::TypeSize;

namespace {

// The panel's lip colour, for empty cells on it.
constexpr Engine::Color Lip{0.851f, 0.871f, 0.918f, 1.0f}; // #D9DEEA
constexpr Vector2 CupCellSize{64.0f, 64.0f};

RectTransform* AddStateObject(RectTransform* cell, const std::string& name, const std::string& sprite, Engine::Color tint) {
    RectTransform* rect = UIKit::AddStretched(name, cell);
    UIKit::AddImage(rect, sprite, tint);
    return rect;
}

// One cup cell: an empty slot, a violet cup when won, a highlighted slot, a lock.
Engine::GameObject* BuildCupCell(const Engine::Prefab&) {
    RectTransform* cell = UIKit::AddRect("CupCell", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
    cell->SetSizeDelta(CupCellSize);
    auto* item = cell->gameObject()->AddComponent<UI::ProgressStickItem>();
    item->emptyState = {AddStateObject(cell, "Empty", "RoundedRect", Lip)};
    item->fillState = {AddStateObject(cell, "Fill", "IconCup", Palette::Violet)};
    item->highlightState = {AddStateObject(cell, "Highlight", "RoundedRect", Palette::Primary)};
    item->lockState = {AddStateObject(cell, "Lock", "IconLock", Palette::Navy)};
    item->SetState(UI::ProgressStickItem::State::Empty);
    return cell->gameObject();
}

} // namespace

RectTransform* AddBackdropAndSafeArea(RectTransform* windowRoot) {
    UIKit::AddImage(UIKit::AddStretched("Backdrop", windowRoot), "", Palette::Shade, true);
    RectTransform* safe = UIKit::AddStretched("SafeArea", windowRoot);
    safe->gameObject()->AddComponent<UI::SafeAreaFitter>();
    return safe;
}

RectTransform* AddPanel(RectTransform* safeArea) {
    RectTransform* panel = UIKit::AddAnchored("Panel", safeArea, {0.5f, 0.0f}, PanelSize, {0.0f, PanelBottom});
    RectTransform* shadow = UIKit::AddStretched("Shadow", panel);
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
    indicator->currencyLabel = amount->gameObject()->GetComponent<Engine::Text>();
    return {indicator, coin};
}

UI::CurrencyAnimator* AddFlights(RectTransform* windowRoot, const std::string& name, const std::string& sprite,
                                 Vector2 iconSize, RectTransform* start, RectTransform* finish) {
    RectTransform* layer = UIKit::AddStretched(name, windowRoot);
    auto* animator = layer->gameObject()->AddComponent<UI::CurrencyAnimator>();
    animator->CurrencyImage = Engine::Sprite::Load("UI/Sprites/" + sprite);
    animator->CurrencyImageSize = iconSize;
    animator->targetObject = layer;
    animator->CurrencyStart = start;
    animator->CurrencyFinish = finish;
    return animator;
}

UI::BossUnlockProgressBar* AddBossBar(RectTransform* rect) {
    auto* bar = rect->gameObject()->AddComponent<UI::BossUnlockProgressBar>();
    RectTransform* avatar = UIKit::AddAnchored("BossAvatar", rect, {0.0f, 0.5f}, {110.0f, 110.0f}, {0.0f, 0.0f});
    bar->bossAvatarImg = UIKit::AddImage(avatar, "IconCrown", Palette::Violet);
    RectTransform* car = UIKit::AddAnchored("BossCar", rect, {1.0f, 0.5f}, {150.0f, 110.0f}, {0.0f, 0.0f});
    bar->bossCarImg = UIKit::AddImage(car, "IconCar", Palette::Navy);
    RectTransform* row = UIKit::AddStretched("Cups", rect);
    row->SetOffsetMin({130.0f, 0.0f});
    row->SetOffsetMax({-170.0f, 0.0f});
    auto* layout = row->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(16.0f);
    layout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);

    auto* stickBar = rect->gameObject()->AddComponent<UI::ProgressStickBar>();
    // The template waits outside the row, so the row lays out only real cells.
    Engine::GameObject* cellTemplate =
        Engine::Instantiate(std::make_shared<Engine::Prefab>(&BuildCupCell, std::nullopt), rect);
    cellTemplate->SetActive(false);
    stickBar->itemTemplate = cellTemplate->GetComponent<UI::ProgressStickItem>();
    stickBar->itemParent = row;
    bar->stickBar = stickBar;
    return bar;
}

} // namespace Tarvo::Velorun::Content::ResultScreenKit
