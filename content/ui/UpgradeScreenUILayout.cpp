/*
 * Builds the upgrade screen as a tree of UI objects and hands the parts that change at run time to
 * the UpgradeScreenUI component through its fields. BuildUpgradeScreenUI makes the window and its
 * component first, because the helpers write into it, then the pit-stop view as a sibling behind
 * it, then the counters, car header, level row, stat panels and rewarded button inside the safe
 * area. The coin and experience flights come last, as they need icons that earlier helpers made.
 * Level cells and prize bubbles come from prefabs, which leave hidden templates in the tree.
 */
#include "content/ui/UpgradeScreenUILayout.h"

#include "content/ui/ButtonLayouts.h"
#include "content/ui/LocalizedLabel.h"
#include "content/ui/ResultScreenKit.h"
#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/localization/LocalizedTextAttribute.h"
#include "src/progression/Spec.h"
#include "src/render_scenes/RenderSceneLoader.h"
#include "src/render_scenes/UIRenderSceneImage.h"
#include "src/screens/PrizeBuble.h"
#include "src/screens/SpecUpgradePanel.h"
#include "src/screens/UpgradePrizePanel.h"
#include "src/screens/UpgradeScreenUI.h"
#include "src/ui/SafeAreaFitter.h"
#include "src/widgets/CurrencyAnimator.h"
#include "src/widgets/PlayerCurrencyIndicator.h"
#include "src/widgets/PlayerExperienceIndicator.h"
#include "src/widgets/ProgressStickBar.h"
#include "src/widgets/ProgressStickItem.h"
#include "src/widgets/RectProgressBar.h"
#include "src/widgets/RewardedButton.h"

#include <memory>
#include <optional>
#include <string>

namespace Tarvo::Velorun::Content {
namespace {

using Engine::RectTransform;
using Engine::Vector2;
using UI::UpgradeScreen::PrizeBuble;
using UI::UpgradeScreen::SpecUpgradePanel;
using UI::UpgradeScreen::UpgradePrizePanel;
namespace Palette = UIKit::Palette;
namespace TypeSize = UIKit::TypeSize;

// The pit-stop render scene, as content/render_scenes registers it (a layer above this one).
constexpr const char* PitStopScenePath = "RenderScenes/PitStopScene";
constexpr float ContentWidth = 960.0f;
constexpr Vector2 PitStopSize{1080.0f, 1080.0f};
// The texture is square like PitStopSize, so the picture is scaled evenly: 1080 / 768 is about
// 1.41 units to a pixel. Changing the shape of one without the other would stretch the scene.
constexpr int PitStopResolution = 768;
constexpr Vector2 CarCellSize{44.0f, 56.0f};
constexpr Vector2 SpecCellSize{64.0f, 40.0f};
constexpr Vector2 SpecPanelSize{ContentWidth, 220.0f};
constexpr float SpecPanelSpacing = 24.0f;
constexpr Vector2 PriceButtonSize{300.0f, 150.0f};
constexpr Vector2 RewardedButtonSize{560.0f, 150.0f};
constexpr Vector2 BubbleSize{104.0f, 72.0f};
// Where the current value runs past the bar's fill: the next level's share of the bar.
constexpr Engine::Color NextValueHighlight{0.463f, 0.902f, 0.561f, 1.0f};  // #76E68F

// One cell of a level row: empty socket, bought, next to buy, locked (the row is complete).
template <Vector2 (*Size)()>
Engine::GameObject* BuildCell(const Engine::Prefab&) {
    // The cell is built without a parent, and Instantiate is given the row that the copy goes
    // into. The size comes from a template argument, so each size yields a plain function with the
    // signature Prefab takes and nothing to capture.
    RectTransform* cell = UIKit::AddAnchored("LevelCell", nullptr, {0.5f, 0.5f}, Size(), {});
    auto* item = cell->gameObject()->AddComponent<UI::ProgressStickItem>();
    // Each state is a child stretched over the whole cell and differs from the others in tint
    // alone, so the four views cover the same area and one has to be picked by SetState.
    const auto state = [cell](const char* name, Engine::Color tint) {
        RectTransform* rect = UIKit::AddStretched(name, cell);
        UIKit::AddImage(rect, "RoundedRect", tint);
        return Engine::Ref<RectTransform>(rect);
    };
    item->emptyState = {state("Empty", Palette::PanelLip)};
    item->fillState = {state("Fill", Palette::Violet)};
    item->highlightState = {state("Highlight", Palette::Gold)};
    item->lockState = {state("Lock", Palette::Navy)};
    // Comes after the four lists are filled, so the cell leaves here in a definite state with its
    // views already known to the item.
    item->SetState(UI::ProgressStickItem::State::Empty);
    return cell->gameObject();
}
// BuildCell wants the address of a function as its template argument, so these two wrap the size
// constants.
Vector2 CarCell() { return CarCellSize; }
Vector2 SpecCell() { return SpecCellSize; }

// A row of cells filling rect, laid out from the left, with its hidden cell template.
UI::ProgressStickBar* AddCellRow(RectTransform* rect, const std::shared_ptr<Engine::Prefab>& cell, float spacing) {
    auto* layout = rect->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(spacing);
    layout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    // With control and forced expansion off on both axes, the cells keep the size their prefab
    // gave them and the layout only places them. Turning these on would stretch a short row over
    // the full width.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    auto* bar = rect->gameObject()->AddComponent<UI::ProgressStickBar>();
    // The template lives inside the row it serves and is switched off at once, so it does not show
    // as an extra cell. The bar gets the same rect as itemParent, so template and cells share one
    // parent.
    Engine::GameObject* hidden = Engine::Instantiate(cell, rect);
    hidden->SetActive(false);
    bar->itemTemplate = hidden->GetComponent<UI::ProgressStickItem>();
    bar->itemParent = rect;
    return bar;
}

// A prize bubble: a navy pill above its cell with the prize's icon and amount.
template <const char* Icon>
Engine::GameObject* BuildBubble(const Engine::Prefab&) {
    // Measured from a cell's centre, a 72-high bubble raised by 72 has its lower edge at 72 - 36 =
    // 36, which clears the 28 that half of a 56-high car cell takes.
    RectTransform* bubble = UIKit::AddAnchored("PrizeBubble", nullptr, {0.5f, 0.5f}, BubbleSize, {0.0f, 72.0f});
    UIKit::AddImage(bubble, "Pill", Palette::Navy);
    UIKit::AddImage(UIKit::AddAnchored("Icon", bubble, {0.0f, 0.5f}, {52.0f, 52.0f}, {8.0f, 0.0f}), Icon);
    RectTransform* amount = UIKit::AddStretched("Amount", bubble);
    amount->SetOffsetMin({56.0f, 0.0f});
    amount->SetOffsetMax({-6.0f, 0.0f});
    auto* prize = bubble->gameObject()->AddComponent<PrizeBuble>();
    prize->valueTxt = UIKit::AddLabel(amount, "1", {.size = TypeSize::Small, .color = Palette::White, .tabularFigures = true});
    return bubble->gameObject();
}
// A string literal cannot be a template argument, while a named array with static storage can.
// These arrays let BuildBubble take its icon name at compile time.
constexpr char XPIcon[] = "IconStar";
constexpr char CarIcon[] = "IconCar";
constexpr char BossIcon[] = "IconCrown";

void AddBubbleTemplate(UpgradePrizePanel* panel, CarUpgradePrize::PrizeType type, const std::shared_ptr<Engine::Prefab>& prefab) {
    // The template is an inactive child of the prize panel, paired with its prize type so the
    // panel can find the bubble that matches a prize. A new prize type needs its own call in
    // AddCarProgress.
    Engine::GameObject* hidden = Engine::Instantiate(prefab, panel->transform());
    hidden->SetActive(false);
    panel->bubleTemplatePairs.push_back({type, hidden->GetComponent<PrizeBuble>()});
}

// The pit stop's picture with the loader of its scene, inactive until the screen opens.
RectTransform* AddPitStopView(RectTransform* windowsLayer, UI::UpgradeScreenUI* window) {
    // The view is a child of windowsLayer rather than of the window, so hiding the window leaves
    // it showing. The plain navy image is its first content and lies behind the picture.
    RectTransform* view = UIKit::AddStretched("UpgradeScreenPitStop", windowsLayer);
    UIKit::AddImage(view, "", Palette::Navy);
    RectTransform* picture = UIKit::AddAnchored("PitStopImage", view, {0.5f, 0.5f}, PitStopSize, {0.0f, 120.0f});
    auto* raw = picture->gameObject()->AddComponent<Engine::RawImage>();
    raw->SetRaycastTarget(false);
    // The loader sits on the view and the image component on the picture inside it. The image
    // needs both the raw image to draw into and the loader to draw from, so these two are created
    // before it.
    auto* loader = view->gameObject()->AddComponent<RenderSceneLoader>();
    loader->Scene = {PitStopScenePath};
    auto* image = picture->gameObject()->AddComponent<UIRenderSceneImage>();
    image->img = raw;
    image->sceneLoader = loader;
    // The scene stays between openings; only its drawing stops.
    image->UnloadOnHide = false;
    image->RenderResolution = {PitStopResolution, PitStopResolution};
    // The window gets the loader and the view object separately, because the view is outside its
    // own tree and does not follow when the window is shown or hidden.
    window->pitStopSceneLoader = loader;
    window->pitStopView = view->gameObject();
    view->gameObject()->SetActive(false);
    return view;
}

// A rounded pill counter at the top of the safe area.
struct Counter {
    RectTransform* pill = nullptr;
    RectTransform* icon = nullptr;
    Engine::Text* label = nullptr;
};
Counter AddCounter(RectTransform* safeArea, const std::string& name, const char* icon, Engine::Color color, Vector2 position) {
    Counter made;
    made.pill = UIKit::AddAnchored(name, safeArea, {1.0f, 1.0f}, ResultScreenKit::CurrencyPillSize, position);
    UIKit::AddImage(made.pill, "Pill", Palette::Navy);
    made.icon = UIKit::AddAnchored(name + "Icon", made.pill, {0.0f, 0.5f}, {96.0f, 96.0f}, {12.0f, 0.0f});
    // Gold stands for the coin counter, whose icon keeps its own colours by being tinted white.
    // Another colour tints the icon as well as the number, so the experience star turns violet.
    UIKit::AddImage(made.icon, icon, color == Palette::Gold ? Palette::White : color);
    RectTransform* amount = UIKit::AddAnchored(name + "Label", made.pill, {1.0f, 0.5f}, {250.0f, 100.0f}, {-28.0f, 0.0f});
    made.label = UIKit::AddLabel(amount, "0", {.size = TypeSize::Number, .color = color, .alignment = Engine::TextAnchor::MiddleRight,
                                               .tabularFigures = true});
    return made;
}

// The car's name and its tier step: current -> next.
void AddCarHeader(RectTransform* safeArea, UI::UpgradeScreenUI* window) {
    window->carTxt = UIKit::AddLabel(UIKit::AddAnchored("CarName", safeArea, {0.5f, 1.0f}, {ContentWidth, 110.0f}, {0.0f, -200.0f}), "",
                                     {.size = TypeSize::Title, .outline = 5.0f});
    // The header steps down from the top: the name ends at 200 + 110 = 310, the tier pill runs
    // from 316 to 406, and the level strip of AddCarProgress starts at 500.
    RectTransform* tiers = UIKit::AddAnchored("Tiers", safeArea, {0.5f, 1.0f}, {620.0f, 90.0f}, {0.0f, -316.0f});
    UIKit::AddImage(tiers, "Pill", Palette::Shade);
    UIKit::AddLocalizedLabel(UIKit::AddAnchored("TierCaption", tiers, {0.0f, 0.5f}, {220.0f, 80.0f}, {24.0f, 0.0f}), "upgrade_tier",
                             "Tier", {.size = TypeSize::Body, .alignment = Engine::TextAnchor::MiddleLeft});
    const UIKit::LabelStyle number{.size = TypeSize::Number, .color = Palette::Gold, .tabularFigures = true};
    window->currentCarTierTxt = {
        UIKit::AddLabel(UIKit::AddAnchored("CurrentTier", tiers, {0.5f, 0.5f}, {140.0f, 80.0f}, {20.0f, 0.0f}), "1", number)};
    UIKit::AddImage(UIKit::AddAnchored("TierArrow", tiers, {0.5f, 0.5f}, {64.0f, 64.0f}, {120.0f, 0.0f}), "IconArrowRight");
    window->nextCarTierTxt = {
        UIKit::AddLabel(UIKit::AddAnchored("NextTier", tiers, {0.5f, 0.5f}, {140.0f, 80.0f}, {220.0f, 0.0f}), "2", number)};
}

// Every level of the car as one row, with the prize bubbles over it.
void AddCarProgress(RectTransform* safeArea, UI::UpgradeScreenUI* window) {
    // A function-local static is created on the first call and kept, so building the screen again
    // reuses the prefab.
    static const auto cell = std::make_shared<Engine::Prefab>(&BuildCell<&CarCell>, std::nullopt);
    RectTransform* strip = UIKit::AddAnchored("CarProgress", safeArea, {0.5f, 1.0f}, {ContentWidth + 40.0f, 96.0f}, {0.0f, -500.0f});
    UIKit::AddImage(strip, "Pill", Palette::Shade);
    RectTransform* row = UIKit::AddStretched("CarLevels", strip);
    // The strip is 40 wider than ContentWidth and the insets take that back, leaving 960 for the
    // cells. With 44 for a cell and 8 between cells, 18 cells take 18 * 44 + 17 * 8 = 928 and fit,
    // while 19 would need 980.
    row->SetOffsetMin({20.0f, 0.0f});
    row->SetOffsetMax({-20.0f, 0.0f});
    window->carProgress = AddCellRow(row, cell, 8.0f);

    // Added after the row, so the bubbles are drawn over the cells. The panel uses its own rect as
    // the parent for bubbles, and the same rect holds the three hidden templates.
    RectTransform* bubbles = UIKit::AddStretched("PrizeBubbles", strip);
    auto* panel = bubbles->gameObject()->AddComponent<UpgradePrizePanel>();
    panel->parent = bubbles;
    static const auto xp = std::make_shared<Engine::Prefab>(&BuildBubble<XPIcon>, std::nullopt);
    static const auto car = std::make_shared<Engine::Prefab>(&BuildBubble<CarIcon>, std::nullopt);
    static const auto boss = std::make_shared<Engine::Prefab>(&BuildBubble<BossIcon>, std::nullopt);
    AddBubbleTemplate(panel, CarUpgradePrize::PrizeType::XP, xp);
    AddBubbleTemplate(panel, CarUpgradePrize::PrizeType::Car, car);
    AddBubbleTemplate(panel, CarUpgradePrize::PrizeType::BossFight, boss);
    window->prizePanel = panel;
}

// A bar of the stat's value against the best of any car, the value after the next level behind its fill.
UI::RectProgressBar* AddValueBar(RectTransform* rect) {
    UIKit::AddImage(rect, "ProgressFrame", Palette::PanelLip);
    RectTransform* track = UIKit::AddStretched("Track", rect);
    track->SetOffsetMin({6.0f, 6.0f});
    track->SetOffsetMax({-6.0f, -6.0f});
    // The fills measure themselves against their parent's size delta, so the track has a fixed size.
    const Vector2 size = rect->sizeDelta() - Vector2{12.0f, 12.0f};
    // With both anchors at one point, sizeDelta is the size itself: a 440 by 44 bar gives a 428 by
    // 32 track. Left stretched with the same rim, the delta would be the difference from the
    // parent, -12 by -12, and useless as a measure for the fills.
    track->SetAnchorMin({0.5f, 0.5f});
    track->SetAnchorMax({0.5f, 0.5f});
    track->SetSizeDelta(size);
    track->SetAnchoredPosition({0.0f, 0.0f});
    auto* bar = rect->gameObject()->AddComponent<UI::RectProgressBar>();
    // The highlight is created before the fill and so lies behind it; only the part that reaches
    // past the fill is seen. The pivot at the left edge keeps that edge in place when the width
    // changes, so both bars grow to the right.
    RectTransform* highlight = UIKit::AddRect("NextValue", track, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.5f});
    UIKit::AddImage(highlight, "ProgressFill", NextValueHighlight);
    RectTransform* fill = UIKit::AddRect("Value", track, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.5f});
    UIKit::AddImage(fill, "ProgressFill", Palette::Violet);
    bar->fillHighlight = highlight;
    bar->fill = fill;
    // Both values are set once the two rects are assigned, so the bar starts empty instead of at
    // the full width the rects were created with.
    bar->SetValue(0.0f);
    bar->SetValueHighlight(0.0f);
    return bar;
}

// The price button: a coin and the price on the action colour while buyable, greyed out while too dear.
RectTransform* AddPriceFace(RectTransform* button, const char* name, float alpha, SpecUpgradePanel* panel) {
    RectTransform* face = UIKit::AddStretched(name, button);
    UIKit::AddImage(face, "ButtonPrimary", {1.0f, 1.0f, 1.0f, alpha});
    UIKit::AddImage(UIKit::AddAnchored("Coin", face, {0.0f, 0.5f}, {72.0f, 72.0f}, {28.0f, 4.0f}), "IconCoin", {1.0f, 1.0f, 1.0f, alpha});
    RectTransform* price = UIKit::AddStretched("Price", face);
    // The price starts at 108, just past the coin, which ends at 28 + 72 = 100. The 10 at the
    // bottom with nothing at the top lifts the centre of the text by 5, close to the coin's 4.
    price->SetOffsetMin({108.0f, 10.0f});
    price->SetOffsetMax({-20.0f, 0.0f});
    Engine::Color text = Palette::Navy;
    text.a = alpha;
    // Both faces append their own label, so after the two calls in AddSpecPanel the list holds
    // two, and a price has to be written to both to be right in either state.
    panel->costTxts.emplace_back(UIKit::AddLabel(price, "0", {.size = TypeSize::Button, .color = text, .tabularFigures = true}));
    return face;
}

UI::UpgradeScreenUI::SpecViewsPair AddSpecPanel(RectTransform* safeArea, Spec spec, int row) {
    static const auto cell = std::make_shared<Engine::Prefab>(&BuildCell<&SpecCell>, std::nullopt);
    // Rows count upwards from the bottom with a step of 220 + 24 = 244, so rows 0, 1 and 2 start
    // at 220, 464 and 708.
    const float bottom = 220.0f + static_cast<float>(row) * (SpecPanelSize.y + SpecPanelSpacing);
    RectTransform* rect = UIKit::AddAnchored("Spec" + ToString(spec), safeArea, {0.5f, 0.0f}, SpecPanelSize, {0.0f, bottom});
    UIKit::AddImage(rect, "PanelLight");
    auto* panel = rect->gameObject()->AddComponent<SpecUpgradePanel>();

    // The stat's name comes from the attribute on the enum value, so a Spec passed here must have
    // one: its key and default text are read straight away.
    const Localization::LocalizedTextAttribute* name = Localization::LocalizedTextAttribute::Of(spec);
    UIKit::AddLocalizedLabel(UIKit::AddAnchored("SpecName", rect, {0.0f, 1.0f}, {360.0f, 64.0f}, {36.0f, -20.0f}), name->localizedText.Key(),
                             name->localizedText.DefaultText(), {.size = TypeSize::Body, .color = Palette::Navy, .alignment = Engine::TextAnchor::MiddleLeft});
    RectTransform* levels = UIKit::AddAnchored("SpecLevels", rect, {0.0f, 1.0f}, {440.0f, 52.0f}, {36.0f, -96.0f});
    panel->progressBar = AddCellRow(levels, cell, 8.0f);
    // AddCellRow centres its cells, which suits the car's long row. Here they start at the left,
    // in line with the name above and the value bar below. The 440 width holds six cells: 6 * 64 +
    // 5 * 8 = 424.
    auto* levelLayout = levels->gameObject()->GetComponent<Engine::HorizontalLayoutGroup>();
    levelLayout->SetChildAlignment(Engine::TextAnchor::MiddleLeft);

    UI::UpgradeScreenUI::SpecViewsPair pair;
    pair.Spec = spec;
    pair.Panel = panel;
    // Along the bottom, the bar ends at 36 + 440 = 476 and the value takes 484 to 594. The button
    // starts at 960 - 32 - 300 = 628, so widening the bar or the value soon runs into it.
    pair.ValueBar = AddValueBar(UIKit::AddAnchored("SpecValueBar", rect, {0.0f, 0.0f}, {440.0f, 44.0f}, {36.0f, 24.0f}));
    pair.ValueText = UIKit::AddLabel(UIKit::AddAnchored("SpecValue", rect, {0.0f, 0.0f}, {110.0f, 64.0f}, {484.0f, 14.0f}), "0",
                                     {.size = TypeSize::Body, .color = Palette::Navy, .tabularFigures = true});
    // The gain has a holder of its own so it can be hidden apart from the value, for instance when
    // no next level exists. It starts at 400, right after the name's box, which ends at 396.
    RectTransform* delta = UIKit::AddAnchored("SpecValueDelta", rect, {0.0f, 1.0f}, {140.0f, 64.0f}, {400.0f, -20.0f});
    pair.ValueDeltaHolder = delta;
    pair.ValueDeltaText = UIKit::AddLabel(delta, "+0", {.size = TypeSize::Body, .color = Palette::Rewarded, .tabularFigures = true});

    const std::string buttonName = "Upgrade" + ToString(spec);
    RectTransform* button = UIKit::AddAnchored(buttonName, rect, {1.0f, 0.5f}, PriceButtonSize, {-32.0f, 0.0f});
    // The button's own image is fully transparent; what the player sees is one of the three state
    // views stretched over it.
    UIKit::AddImage(button, "", {0.0f, 0.0f, 0.0f, 0.0f}, true);
    panel->unlockBtns.emplace_back(button->gameObject()->AddComponent<UI::AnimatedButton>());
    panel->activeState = {AddPriceFace(button, "Affordable", 1.0f, panel)};
    panel->inactiveState = {AddPriceFace(button, "TooDear", 0.45f, panel)};
    RectTransform* max = UIKit::AddStretched("Max", button);
    UIKit::AddImage(max, "Pill", Palette::Navy);
    UIKit::AddLocalizedLabel(max, "upgrade_max", "MAX", {.size = TypeSize::Button, .color = Palette::Gold});
    panel->maxState = {max};
    // Set once all three state lists are filled, so the panel starts greyed out until the window
    // gives it real data.
    panel->SetState(SpecUpgradePanel::State::Inactive);
    return pair;
}

// Coins for a watched advertisement: the green button with the play mark and the amount.
void AddRewardedOffer(RectTransform* safeArea, UI::UpgradeScreenUI* window, RectTransform*& coinMark) {
    // The button ends at 48 + 150 = 198, below the first stat panel, which starts at 220.
    RectTransform* rect = UIKit::AddAnchored("RewardedButton", safeArea, {0.5f, 0.0f}, RewardedButtonSize, {0.0f, 48.0f});
    UIKit::AddImage(rect, "ButtonRewarded", Palette::White, true);
    UIKit::AddImage(UIKit::AddAnchored("Play", rect, {0.0f, 0.5f}, {80.0f, 80.0f}, {40.0f, 4.0f}), "IconAdPlay");
    // Handed back through the reference parameter, because the caller needs this coin later for
    // the flights. The marks run left to right: play from 40 to 120, coin from 150 to 230, amount
    // from 250.
    coinMark = UIKit::AddAnchored("Coin", rect, {0.0f, 0.5f}, {80.0f, 80.0f}, {150.0f, 4.0f});
    UIKit::AddImage(coinMark, "IconCoin");
    RectTransform* amount = UIKit::AddStretched("Amount", rect);
    amount->SetOffsetMin({250.0f, 10.0f});
    amount->SetOffsetMax({-32.0f, 0.0f});
    window->rewardCurrencyTxt = UIKit::AddLabel(amount, "0", {.size = TypeSize::Button, .color = Palette::White, .outline = 4.0f,
                                                              .tabularFigures = true});
    window->rewardBtn = rect->gameObject()->AddComponent<UI::RewardedButton>();
}

} // namespace

void BuildUpgradeScreenUI(Engine::RectTransform* windowsLayer) {
    Engine::RectTransform* root = UIKit::AddWindowRoot("UpgradeScreenUI", windowsLayer);
    auto* window = root->gameObject()->AddComponent<UI::UpgradeScreenUI>();
    // Built first, so it is drawn behind the window.
    RectTransform* view = AddPitStopView(windowsLayer, window);
    // The view was added after the root, so it would be drawn over the window. Taking the root's
    // index moves the root up by one: with the root at 5 and the view at 6, the view ends at 5 and
    // the root at 6.
    view->SetSiblingIndex(root->GetSiblingIndex());
    RectTransform* safeArea = UIKit::AddStretched("SafeArea", root);
    safeArea->gameObject()->AddComponent<UI::SafeAreaFitter>();

    window->closeBtn = AddRoundButton("CloseButton", safeArea, {0.0f, 1.0f}, {48.0f, -48.0f}, "IconClose").button;
    const Counter coins = AddCounter(safeArea, "Currency", "IconCoin", Palette::Gold, {-48.0f, -48.0f});
    auto* currency = coins.pill->gameObject()->AddComponent<UI::PlayerCurrencyIndicator>();
    currency->currencyLabel = coins.label;
    window->currencyIndicator = currency;
    // Sits one pill height and a gap of 16 below the coin counter, so it follows if
    // CurrencyPillSize changes.
    const Counter xp = AddCounter(safeArea, "Experience", "IconStar", Palette::Violet, {-48.0f, -48.0f - ResultScreenKit::CurrencyPillSize.y - 16.0f});
    auto* experience = xp.pill->gameObject()->AddComponent<UI::PlayerExperienceIndicator>();
    experience->currencyLabel = xp.label;
    window->xpIndicator = experience;

    AddCarHeader(safeArea, window);
    AddCarProgress(safeArea, window);
    int row = 0;
    // The list order is the order from the bottom up: Acceleration lowest, then TopSpeed, then
    // Handling at the top.
    for (Spec spec : {Spec::Acceleration, Spec::TopSpeed, Spec::Handling}) window->specPanelPairs.push_back(AddSpecPanel(safeArea, spec, row++));

    RectTransform* rewardCoin = nullptr;
    AddRewardedOffer(safeArea, window, rewardCoin);

    // Flights over everything else in the window.
    window->rewardAnimator = ResultScreenKit::AddFlights(root, "CoinFlights", "IconCoin", {72.0f, 72.0f}, rewardCoin, coins.icon);
    window->xpAnimator = ResultScreenKit::AddFlights(root, "ExperienceFlights", "IconStar", {64.0f, 64.0f}, xp.icon, xp.icon);
}

} // namespace Tarvo::Velorun::Content
