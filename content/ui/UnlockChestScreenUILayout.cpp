/*
 * Builds the chest window: title, grand prize, three chests, reward panel and the lose-it button.
 * The helpers each build one part, fill that part's own component where it has one, and return it;
 * BuildUnlockChestScreenUI stores the results in the window component. Within a chest,
 * alternatives are built on the same spot with the later one switched off: opened over closed, the
 * advertisement button over the free one. Object names matter here, because a chest's name decides
 * whether it shows without advertisements.
 */
#include "content/ui/UnlockChestScreenUILayout.h"

#include "content/ui/CaptionButtonLayout.h"
#include "content/ui/LocalizedLabel.h"
#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/progression/UnlockItemTypeExtensions.h"
#include "src/screens/ChestOpenableItem.h"
#include "src/screens/ChestRewardPanel.h"
#include "src/screens/UnlockChestScreenUI.h"
#include "src/ui/SafeAreaFitter.h"
#include "src/widgets/RewardedButton.h"

#include <string>

namespace Tarvo::Velorun::Content {
namespace {

constexpr Engine::Vector2 ChestCellSize{300.0f, 440.0f};
constexpr float ChestSpacing = 24.0f;
// The cell is 440 high: the 300-unit square at its top and this 130-unit button at its bottom
// leave 10 units between them.
constexpr Engine::Vector2 OpenButtonSize{280.0f, 130.0f};

// A square backing with a picture on it, filling the top of the chest's cell.
Engine::RectTransform* AddChestState(const std::string& name, Engine::RectTransform* chest, Engine::Color backing,
                                     const std::string& icon, Engine::Color iconTint) {
    const float side = ChestCellSize.x;
    Engine::RectTransform* state = UIKit::AddAnchored(name, chest, {0.5f, 1.0f}, {side, side}, {0.0f, 0.0f});
    UIKit::AddImage(state, "RoundedRect", backing);
    // 0.72 of 300 is 216, leaving 42 units of backing on each side of the picture.
    UIKit::AddImage(UIKit::AddAnchored("Picture", state, {0.5f, 0.5f}, {side * 0.72f, side * 0.72f}, {0.0f, 0.0f}), icon, iconTint);
    return state;
}

// Chest `number` in its cell; the cell carries the name a player's tap is aimed by, the chest inside it
// the name that decides whether it is there without advertisements.
UI::ChestOpenableItem* AddChest(int number, Engine::RectTransform* row, float x) {
    Engine::RectTransform* cell = UIKit::AddAnchored("Chest" + std::to_string(number), row, {0.5f, 0.5f}, ChestCellSize, {x, 0.0f});
    // Only the first chest, the free one, is there without an advertisement to open the others.
    const std::string chestName = number == 1 ? std::string(UI::ChestOpenableItem::AlwaysShownName) : "AdChestItem";
    // Chests 2 and 3 share one name at this level, so only the cell's name tells them apart.
    Engine::RectTransform* rect = UIKit::AddStretched(chestName, cell);
    auto* chest = rect->gameObject()->AddComponent<UI::ChestOpenableItem>();
    chest->closedState = AddChestState("Closed", rect, UIKit::Palette::Navy, "IconChest", UIKit::Palette::Gold);
    chest->openedState = AddChestState("Opened", rect, UIKit::Palette::PanelLip, "IconCheck", UIKit::Palette::Rewarded);
    chest->openedState->gameObject()->SetActive(false);
    chest->openFreeBtn = AddCaptionButton("OpenFree", rect, {0.5f, 0.0f}, OpenButtonSize, {0.0f, 0.0f}, "button_open", "Open", {})
                             ->gameObject()
                             ->AddComponent<UI::AnimatedButton>();
    // Has the same place and size as the free button, so the two must not be active together. It
    // gets a RewardedButton where the free one gets a plain AnimatedButton.
    chest->openAdsBtn = AddCaptionButton("OpenAds", rect, {0.5f, 0.0f}, OpenButtonSize, {0.0f, 0.0f}, "button_open", "Open",
                                         RewardedButtonStyle())
                            ->gameObject()
                            ->AddComponent<UI::RewardedButton>();
    chest->openAdsBtn->gameObject()->SetActive(false);
    return chest;
}

// Builds the pill that shows what a chest gave. The money and item rewards are two holders
// stretched over the same area, each with a picture at the left and text beside it; showing both
// would print one over the other, so the panel component gets both holders. The pill is returned
// hidden.
UI::ChestRewardPanel* AddRewardPanel(Engine::RectTransform* safeArea) {
    Engine::RectTransform* rect = UIKit::AddAnchored("RewardPanel", safeArea, {0.5f, 0.0f}, {720.0f, 160.0f}, {0.0f, 400.0f});
    UIKit::AddImage(rect, "Pill", UIKit::Palette::Shade);
    auto* panel = rect->gameObject()->AddComponent<UI::ChestRewardPanel>();
    constexpr float Icon = 120.0f;
    constexpr float Inset = 32.0f;
    UIKit::LabelStyle text;
    text.size = UIKit::TypeSize::Number;
    text.alignment = Engine::TextAnchor::MiddleLeft;

    Engine::RectTransform* money = UIKit::AddStretched("MoneyReward", rect);
    UIKit::AddImage(UIKit::AddAnchored("Coin", money, {0.0f, 0.5f}, {Icon, Icon}, {Inset, 0.0f}), "IconCoin");
    Engine::RectTransform* amount = UIKit::AddStretched("Amount", money);
    // The picture's inset of 32, its width of 120 and another 32 of gap: the text starts 184 units
    // from the left edge.
    amount->SetOffsetMin({Icon + 2.0f * Inset, 0.0f});
    UIKit::LabelStyle gold = text;
    gold.color = UIKit::Palette::Gold;
    gold.tabularFigures = true;
    panel->moneyTxt = UIKit::AddLabel(amount, "", gold);
    panel->moneyRewardObj = money;

    Engine::RectTransform* item = UIKit::AddStretched("ItemReward", rect);
    panel->itemImg = UIKit::AddImage(UIKit::AddAnchored("Icon", item, {0.0f, 0.5f}, {Icon, Icon}, {Inset, 0.0f}), "IconGift");
    Engine::RectTransform* name = UIKit::AddStretched("Name", item);
    name->SetOffsetMin({Icon + 2.0f * Inset, 0.0f});
    name->SetOffsetMax({-Inset, 0.0f});
    UIKit::LabelStyle itemText = text;
    itemText.size = UIKit::TypeSize::Body;
    panel->itemTxt = UIKit::AddLabel(name, "", itemText);
    panel->itemRewardObj = item;
    rect->gameObject()->SetActive(false);
    return panel;
}

} // namespace

// The title and prize hang from the safe area's top, the chests from its centre, the reward panel
// and lose-it button from its bottom. A taller screen therefore widens the gaps between these
// groups, not the groups themselves.
void BuildUnlockChestScreenUI(Engine::RectTransform* windowsLayer) {
    Engine::RectTransform* root = UIKit::AddWindowRoot("UnlockChestScreenUI", windowsLayer);
    auto* window = root->gameObject()->AddComponent<UI::UnlockChestScreenUI>();
    UIKit::AddImage(UIKit::AddStretched("Backdrop", root), "", UIKit::Palette::Shade, true);
    Engine::RectTransform* safeArea = UIKit::AddStretched("SafeArea", root);
    safeArea->gameObject()->AddComponent<UI::SafeAreaFitter>();

    UIKit::LabelStyle title;
    title.size = UIKit::TypeSize::Title;
    UIKit::AddLocalizedLabel(UIKit::AddAnchored("Title", safeArea, {0.5f, 1.0f}, {900.0f, 120.0f}, {0.0f, -96.0f}),
                             "chest_title", "Open a chest", title);

    // The grand prize: one picture per item kind, the prize's kind shown.
    Engine::RectTransform* prize = UIKit::AddAnchored("GrandPrize", safeArea, {0.5f, 1.0f}, {560.0f, 420.0f}, {0.0f, -240.0f});
    UIKit::AddImage(prize, "PanelDark");
    UIKit::LabelStyle prizeTitle;
    prizeTitle.color = UIKit::Palette::Primary;
    UIKit::AddLocalizedLabel(UIKit::AddAnchored("Caption", prize, {0.5f, 1.0f}, {500.0f, 70.0f}, {0.0f, -32.0f}),
                             "chest_grand_prize", "Grand prize", prizeTitle);
    for (EUnlockableItemType type : UnlockItemTypeExtensions::AllTypes()) {
        Engine::RectTransform* picture =
            UIKit::AddAnchored("Prize" + ToString(type), prize, {0.5f, 0.0f}, {280.0f, 280.0f}, {0.0f, 32.0f});
        // The pictures share one spot, so this pair is what ties each picture to its kind. A kind
        // added to AllTypes gets its picture here without further changes.
        window->typeToPrizePairs.push_back({type, Engine::Ref<Engine::Image>(UIKit::AddImage(picture, "IconGift"))});
    }

    // The free chest in the middle, the advertisement ones either side.
    Engine::RectTransform* row = UIKit::AddAnchored("Chests", safeArea, {0.5f, 0.5f},
                                                    {3.0f * ChestCellSize.x + 2.0f * ChestSpacing, ChestCellSize.y}, {0.0f, -40.0f});
    // 300 + 24 = 324 between centres, so the outer cells end at 324 + 150 = 474, half the row's
    // width of 948.
    const float step = ChestCellSize.x + ChestSpacing;
    // Listed by number, not from left to right, so the free middle chest comes first in
    // window->chests.
    for (const auto& [number, x] : {std::pair{1, 0.0f}, std::pair{2, -step}, std::pair{3, step}})
        window->chests.push_back(Engine::Ref<UI::ChestOpenableItem>(AddChest(number, row, x)));

    window->rewardPanel = AddRewardPanel(safeArea);
    // Spans 200 to 340 above the safe area's bottom, leaving 60 units below the reward panel,
    // which starts at 400.
    window->loseItBtn = AddCaptionButton("LoseItButton", safeArea, {0.5f, 0.0f}, {420.0f, 140.0f}, {0.0f, 200.0f}, "button_lose_it",
                                         "Lose it", DangerButtonStyle())
                            ->gameObject()
                            ->AddComponent<UI::AnimatedButton>();
}

} // namespace Tarvo::Velorun::Content
