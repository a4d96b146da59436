/*
 * Builds the window that offers new cars: a rendered showroom picture, a row of shop items, a
 * rewarded button and a skip button over an opaque backdrop. BuildCarsOfferScreenUI places the
 * parts from the top and the bottom of the safe area and hands the controls to the
 * CarsOfferScreenUI component through its fields. One RenderSceneLoader on the root serves both
 * the window and the showroom image. The grid receives a dormant item template and a row to fill,
 * so no offered car is laid out here.
 */
#include "content/ui/CarsOfferScreenUILayout.h"

#include "content/ui/LocalizedLabel.h"
#include "content/ui/ResultScreenKit.h"
#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "src/render_scenes/RenderSceneLoader.h"
#include "src/render_scenes/UIRenderSceneImage.h"
#include "src/screens/CarsOfferScreenUI.h"
#include "src/screens/ShopGridList.h"
#include "src/screens/ShopItem.h"
#include "src/ui/SafeAreaFitter.h"
#include "src/widgets/RewardedButton.h"
#include "src/widgets/UnlockButton.h"

#include <memory>
#include <optional>

namespace Tarvo::Velorun::Content {
namespace {

using Engine::RectTransform;
using Engine::Vector2;
namespace Palette = UIKit::Palette;
namespace TypeSize = UIKit::TypeSize;

// The heights inside a cell are fitted by hand: the icon runs from 24 to 204 below the top, the
// price from 216 to 296 and the button from 316 to 436 of the 460. Check the others when changing
// one.
constexpr Vector2 CellSize{300.0f, 460.0f};
constexpr float CellSpacing = 48.0f;
constexpr Vector2 BuyButtonSize{252.0f, 120.0f};
// The showroom picture, as wide as the reference screen; its texture keeps the same shape.
constexpr Vector2 ShowroomSize{1080.0f, 700.0f};
// 1024 by 664 is about 1.542 wide to high and 1080 by 700 about 1.543. Change the two sizes
// together, or the picture is stretched.
constexpr int ShowroomTextureWidth = 1024;
constexpr int ShowroomTextureHeight = 664;
constexpr float EdgeMargin = ResultScreenKit::EdgeMargin;

// The buy button's face for one state: a button sprite with the caption above its lip.
RectTransform* AddBuyFace(const char* name, RectTransform* button, const char* sprite, Engine::Color tint) {
    // Both faces fill the same button rect, so swapping them moves nothing. The face's own image
    // takes the touches, as the button object carries no image.
    RectTransform* face = UIKit::AddStretched(name, button);
    UIKit::AddImage(face, sprite, tint, true);
    RectTransform* caption = UIKit::AddStretched("Caption", face);
    // Raising only the lower edge by 10 lifts the caption's centre by 5, clear of the lip; the 16
    // at each side keeps the text off the rounded ends.
    caption->SetOffsetMin({16.0f, 10.0f});
    caption->SetOffsetMax({-16.0f, 0.0f});
    UIKit::AddLocalizedLabel(caption, "button_buy", "Buy", {.size = TypeSize::Button, .color = Palette::Navy});
    return face;
}

// One offered car: its icon, its price and the button that buys it.
Engine::GameObject* BuildShopItem(const Engine::Prefab&) {
    // Built without a parent; the Instantiate call in AddGrid supplies one.
    RectTransform* cell = UIKit::AddAnchored("ShopItem", nullptr, {0.5f, 0.5f}, CellSize, {});
    // Woken by the grid once wired, so the item subscribes to its button.
    cell->gameObject()->SetActive(false);
    UIKit::AddImage(cell, "PanelLight");
    auto* item = cell->gameObject()->AddComponent<UI::ShopItem>();
    // With native size off and the aspect kept, an icon of any shape fits the 236 by 180 box
    // instead of running into the price.
    item->nativeSizeIcon = false;
    Engine::Image* icon = UIKit::AddImage(UIKit::AddAnchored("Icon", cell, {0.5f, 1.0f}, {236.0f, 180.0f}, {0.0f, -24.0f}), "IconCar");
    icon->SetPreserveAspect(true);
    item->iconImg = icon;

    RectTransform* price = UIKit::AddAnchored("Price", cell, {0.5f, 1.0f}, {264.0f, 80.0f}, {0.0f, -216.0f});
    UIKit::AddImage(UIKit::AddAnchored("Coin", price, {0.0f, 0.5f}, {56.0f, 56.0f}, {0.0f, 0.0f}), "IconCoin");
    RectTransform* amount = UIKit::AddStretched("Cost", price);
    // The coin's 56 plus a gap of 12, which leaves 196 of the 264 for the digits.
    amount->SetOffsetMin({68.0f, 0.0f});
    // Four digits fit at this size.
    item->costTxts.emplace_back(UIKit::AddLabel(
        amount, "0", {.size = 64.0f, .color = Palette::Amber, .alignment = Engine::TextAnchor::MiddleLeft, .tabularFigures = true}));

    // The object's name comes from ShopItem, so the item class and this layout share one spelling.
    RectTransform* buy = UIKit::AddAnchored(UI::ShopItem::PurchaseButtonPrefix, cell, {0.5f, 0.0f}, BuyButtonSize, {0.0f, 24.0f});
    auto* button = buy->gameObject()->AddComponent<UI::UnlockButton>();
    button->activeState = AddBuyFace("Active", buy, "ButtonPrimary", Palette::White);
    // Disabled reads as the same button faded, never hidden.
    button->inactiveState = AddBuyFace("Inactive", buy, "ButtonNeutral", Engine::Color{1.0f, 1.0f, 1.0f, 0.45f});
    item->purchaseBtn = button;
    return cell->gameObject();
}

// Makes the row and its item template; top is the positive distance from the safe area's upper
// edge down to the row. The row is two cells and one gap wide: 2 * 300 + 48 = 648.
UI::ShopGridList* AddGrid(RectTransform* safeArea, float top) {
    RectTransform* row = UIKit::AddAnchored("Offers", safeArea, {0.5f, 1.0f}, {2.0f * CellSize.x + CellSpacing, CellSize.y}, {0.0f, -top});
    auto* layout = row->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(CellSpacing);
    layout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    // With control and forced expansion off, the cells keep CellSize: a single offer stays 300
    // wide and stands in the middle of the row.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    auto* grid = row->gameObject()->AddComponent<UI::ShopGridList>();
    // The template waits outside the row, so the row lays out only offered cars.
    RectTransform* holder = UIKit::AddStretched("Templates", safeArea);
    // Whatever lies under an inactive parent is inactive too, so the template neither draws nor
    // wakes here, whatever its own flag says.
    holder->gameObject()->SetActive(false);
    // Static, so later calls reuse one prefab; BuildShopItem is its recipe.
    static const auto itemPrefab = std::make_shared<Engine::Prefab>(&BuildShopItem, std::nullopt);
    grid->itemTemplate = Engine::Instantiate(itemPrefab, holder)->GetComponent<UI::ShopItem>();
    grid->spawnPivot = row;
    return grid;
}

// The rewarded advertisement: the play badge, a coin and the coins it pays.
struct RewardButton {
    UI::RewardedButton* button = nullptr;
    RectTransform* rect = nullptr;
    Engine::Text* amount = nullptr;
};
RewardButton AddRewardButton(RectTransform* safeArea) {
    RectTransform* rect = UIKit::AddAnchored("RewardedButton", safeArea, {0.5f, 0.0f}, PrimaryButtonSize, {0.0f, 248.0f});
    UIKit::AddImage(rect, "ButtonRewarded", Palette::White, true);
    // From left to right the badge ends at 128, the coin runs from 156 to 236 and the amount
    // starts at 252. The icons sit 5 up to line up with the amount, whose lower inset of 10 raises
    // its centre by the same 5.
    UIKit::AddImage(UIKit::AddAnchored("AdPlay", rect, {0.0f, 0.5f}, {88.0f, 88.0f}, {40.0f, 5.0f}), "IconAdPlay");
    UIKit::AddImage(UIKit::AddAnchored("Coin", rect, {0.0f, 0.5f}, {80.0f, 80.0f}, {156.0f, 5.0f}), "IconCoin");
    RectTransform* amount = UIKit::AddStretched("Amount", rect);
    amount->SetOffsetMin({252.0f, 10.0f});
    amount->SetOffsetMax({-32.0f, 0.0f});
    Engine::Text* amountLabel = UIKit::AddLabel(amount, "0", {.size = TypeSize::Number, .color = Palette::White, .alignment = Engine::TextAnchor::MiddleLeft,
                                                .outline = 4.0f, .tabularFigures = true});
    // The rect is returned beside the button because the coin flights need it as one of their
    // ends.
    return {rect->gameObject()->AddComponent<UI::RewardedButton>(), rect, amountLabel};
}

UI::AnimatedButton* AddSkipButton(RectTransform* safeArea) {
    // The button is 140 high, so its top edge lies at EdgeMargin + 156. The rewarded button starts
    // at 248, so the two stay apart only while EdgeMargin is below 92.
    RectTransform* rect = UIKit::AddAnchored("SkipButton", safeArea, {0.5f, 0.0f}, {400.0f, 140.0f}, {0.0f, EdgeMargin + 16.0f});
    UIKit::AddImage(rect, "ButtonNeutral", Palette::White, true);
    RectTransform* caption = UIKit::AddStretched("Caption", rect);
    caption->SetOffsetMin({24.0f, 8.0f});
    caption->SetOffsetMax({-24.0f, 0.0f});
    UIKit::AddLocalizedLabel(caption, "button_skip", "Skip", {.size = TypeSize::Button, .color = Palette::Navy});
    return rect->gameObject()->AddComponent<UI::AnimatedButton>();
}

} // namespace

void BuildCarsOfferScreenUI(Engine::RectTransform* windowsLayer) {
    RectTransform* root = UIKit::AddWindowRoot("CarsOfferScreenUI", windowsLayer);
    auto* window = root->gameObject()->AddComponent<UI::CarsOfferScreenUI>();
    // The game's camera stops drawing while the offer is up: the window paints the whole screen.
    UIKit::AddImage(UIKit::AddStretched("Backdrop", root), "", Palette::Navy, true);
    // The backdrop hangs from the root and not from here, so it also covers the strips outside the
    // safe area.
    RectTransform* safeArea = UIKit::AddStretched("SafeArea", root);
    safeArea->gameObject()->AddComponent<UI::SafeAreaFitter>();

    auto* loader = root->gameObject()->AddComponent<RenderSceneLoader>();
    // The second value is the scene's seed, which tells copies of one scene apart.
    loader->Scene = {CarsOfferShowroomPath, 0};
    window->shopSceneLoader = loader;

    const ResultScreenKit::CurrencyPill pill = ResultScreenKit::AddCurrencyPill(safeArea);
    window->currencyIndicator = pill.indicator;

    UIKit::AddLocalizedLabel(UIKit::AddAnchored("Title", safeArea, {0.5f, 1.0f}, {900.0f, 110.0f}, {0.0f, -188.0f}),
                             "cars_offer_title", "New cars", {.size = TypeSize::Title});

    RectTransform* showroom = UIKit::AddAnchored("Showroom", safeArea, {0.5f, 1.0f}, ShowroomSize, {0.0f, -300.0f});
    auto* picture = showroom->gameObject()->AddComponent<Engine::RawImage>();
    // The picture is only decoration, so touches pass through it.
    picture->SetRaycastTarget(false);
    auto* sceneImage = showroom->gameObject()->AddComponent<UIRenderSceneImage>();
    sceneImage->img = picture;
    sceneImage->sceneLoader = loader;
    sceneImage->RenderResolution = {ShowroomTextureWidth, ShowroomTextureHeight};

    // The 300 repeats the showroom's own offset above, so move both together. The row starts at
    // 300 + 700 + 24 = 1024 and ends at 1484 below the safe area's top.
    window->gridList = AddGrid(safeArea, 300.0f + ShowroomSize.y + 24.0f);

    const RewardButton reward = AddRewardButton(safeArea);
    window->rewardBtn = reward.button;
    window->rewardCurrencyTxt = reward.amount;
    window->skipBtn = AddSkipButton(safeArea);

    // Comes last because it needs both the reward button and the pill's coin, and because a later
    // child of the root is drawn over the safe area's contents.
    window->rewardAnimator = ResultScreenKit::AddFlights(root, "CoinFlights", "IconCoin", {80.0f, 80.0f}, reward.rect, pill.coin);
}

} // namespace Tarvo::Velorun::Content
