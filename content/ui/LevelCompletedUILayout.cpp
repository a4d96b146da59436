/*
 * Builds the window shown after a finished level and wires its parts into the LevelCompletedUI
 * component. The shared frame, currency pill and flight layers come from ResultScreenKit; the cup,
 * boss bar and reward row are stacked on its panel from the top down. The flights come last
 * because they need rects made earlier as their start and finish, and because they must draw over
 * the rest.
 */
#include "content/ui/LevelCompletedUILayout.h"

#include "content/ui/BossUnlockProgressBarLayout.h"
#include "content/ui/LocalizedLabel.h"
#include "content/ui/ResultScreenKit.h"
#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "src/screens/LevelCompletedUI.h"
#include "src/widgets/PlayerCupPanel.h"

namespace Tarvo::Velorun::Content {

using Engine::Color;
using Engine::RectTransform;
namespace Kit = ResultScreenKit;
namespace Palette = UIKit::Palette;
namespace TypeSize = UIKit::TypeSize;

namespace {

// Cup tints and the darker label colours that read on the light panel.
constexpr Color GoldCup = Palette::Gold;
// Each channel is the hex byte divided by 255: C0 is 192, and 192 / 255 gives 0.753.
constexpr Color SilverCup{0.753f, 0.78f, 0.839f, 1.0f};  // #C0C7D6
constexpr Color BronzeCup{0.816f, 0.541f, 0.306f, 1.0f}; // #D08A4E
constexpr Color GoldText{0.604f, 0.392f, 0.0f, 1.0f};    // #9A6400
constexpr Color SilverText{0.357f, 0.392f, 0.471f, 1.0f}; // #5B6478
constexpr Color BronzeText{0.541f, 0.294f, 0.122f, 1.0f}; // #8A4B1F

UI::PlayerCupPanel* AddCup(RectTransform* panel) {
    // Hung from the panel's top edge and raised by half its 340 height, so the cup is centred on
    // that edge, half above the panel.
    RectTransform* cup = UIKit::AddAnchored("Cup", panel, {0.5f, 1.0f}, {340.0f, 340.0f}, {0.0f, 170.0f});
    RectTransform* place = UIKit::AddAnchored("PlaceLabel", panel, {0.5f, 1.0f}, {600.0f, 96.0f}, {0.0f, -176.0f});
    auto* cupPanel = cup->gameObject()->AddComponent<UI::PlayerCupPanel>();
    cupPanel->cupImg = UIKit::AddImage(cup, "IconCup");
    cupPanel->placeText = UIKit::AddLabel(place, "", {.size = TypeSize::Title, .color = Palette::Navy});
    const auto sprite = Engine::Sprite::Load("UI/Sprites/IconCup");
    // The rows share one sprite and differ in tint and label colour. Row 0 is no finishing place;
    // its "th" suits places such as 4 and 5, which have no row.
    cupPanel->CupSetups = {
        {1, "st", sprite, GoldCup, GoldText},
        {2, "nd", sprite, SilverCup, SilverText},
        {3, "rd", sprite, BronzeCup, BronzeText},
        {0, "th", sprite, Palette::Violet, Palette::Navy},
    };
    return cupPanel;
}

} // namespace

void BuildLevelCompletedUI(RectTransform* windowsLayer) {
    RectTransform* root = UIKit::AddWindowRoot("LevelCompletedUI", windowsLayer);
    auto* window = root->gameObject()->AddComponent<UI::LevelCompletedUI>();
    RectTransform* safe = Kit::AddBackdropAndSafeArea(root);
    const Kit::CurrencyPill pill = Kit::AddCurrencyPill(safe);
    window->currencyIndicator = pill.indicator;

    RectTransform* panel = Kit::AddPanel(safe);
    window->playerCup = AddCup(panel);

    RectTransform* boss = UIKit::AddAnchored("BossProgress", panel, {0.5f, 1.0f}, {760.0f, 120.0f}, {0.0f, -284.0f});
    window->bossProgress = AddBossUnlockProgressBar(boss, BossBarBackground::LightPanel);

    RectTransform* reward = UIKit::AddAnchored("RewardPanel", panel, {0.5f, 1.0f}, {760.0f, 100.0f}, {0.0f, -424.0f});
    // The coin, amount and multiplier are all children of this rect, so the window can handle the
    // whole row through it.
    window->rewardPanel = reward;
    RectTransform* coin = UIKit::AddAnchored("RewardCoin", reward, {0.0f, 0.5f}, {88.0f, 88.0f}, {40.0f, 0.0f});
    UIKit::AddImage(coin, "IconCoin");
    RectTransform* amount = UIKit::AddStretched("RewardLabel", reward);
    // Clears the neighbours: the coin ends at 40 + 88 = 128 on the left, and the multiplier takes
    // 8 + 140 = 148 on the right.
    amount->SetOffsetMin({140.0f, 0.0f});
    amount->SetOffsetMax({-150.0f, 0.0f});
    window->currencyRewardLabel = UIKit::AddLabel(
        amount, "", {.size = 64.0f, .color = Palette::Navy, .alignment = Engine::TextAnchor::MiddleLeft, .tabularFigures = true});
    RectTransform* multiplier = UIKit::AddAnchored("RewardMultiplier", reward, {1.0f, 0.5f}, {140.0f, 80.0f}, {-8.0f, 0.0f});
    window->rewardMultiplierLabel = UIKit::AddLabel(multiplier, "", {.size = TypeSize::Body, .color = Palette::Violet});

    window->nextButton = AddPrimaryButton("NextButton", panel, {0.5f, 0.0f}, {0.0f, Kit::MainButtonBottom},
        "button_next", "Next");

    // Coins fly from the reward row to the pill's coin. Cups fly from the place cup to the child
    // named "Cups" under the boss bar, so that name must match what AddBossUnlockProgressBar
    // creates.
    window->currencyAnimator = Kit::AddFlights(root, "CoinFlights", "IconCoin", {80.0f, 80.0f}, coin, pill.coin);
    window->cupAnimator = Kit::AddFlights(root, "CupFlights", "IconCup", {120.0f, 120.0f},
                                          window->playerCup->transform()->GetComponent<RectTransform>(),
                                          boss->Find("Cups")->GetComponent<RectTransform>());
}

} // namespace Tarvo::Velorun::Content
