/*
 * Lays out the window shown after a boss is beaten and wires it up. The window component goes on
 * the root first, and its public fields are then filled with the currency indicator, reward label,
 * button and coin animator as each is made. The order matters at the end: the coin flights need
 * both the reward coin and the coin in the currency pill, so those are built before them.
 */
#include "content/ui/BossLevelCompletedUILayout.h"

#include "content/ui/LocalizedLabel.h"
#include "content/ui/ResultScreenKit.h"
#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/screens/BossLevelCompletedUI.h"

namespace Tarvo::Velorun::Content {

using Engine::RectTransform;
namespace Kit = ResultScreenKit;
namespace Palette = UIKit::Palette;
namespace TypeSize = UIKit::TypeSize;

void BuildBossLevelCompletedUI(RectTransform* windowsLayer) {
    RectTransform* root = UIKit::AddWindowRoot("BossLevelCompletedUI", windowsLayer);
    auto* window = root->gameObject()->AddComponent<UI::BossLevelCompletedUI>();
    RectTransform* safe = Kit::AddBackdropAndSafeArea(root);
    const Kit::CurrencyPill pill = Kit::AddCurrencyPill(safe);
    window->currencyIndicator = pill.indicator;

    RectTransform* panel = Kit::AddPanel(safe);
    // Hung by its top middle 150 above the panel's top edge, so half of its 300 height stands out
    // over the panel.
    UIKit::AddImage(UIKit::AddAnchored("Crown", panel, {0.5f, 1.0f}, {300.0f, 300.0f}, {0.0f, 150.0f}), "IconCrown",
                    Palette::Violet);
    UIKit::AddLocalizedLabel(UIKit::AddAnchored("Title", panel, {0.5f, 1.0f}, {800.0f, 100.0f}, {0.0f, -170.0f}),
        "boss_defeated", "Boss defeated!", {.size = TypeSize::Title, .color = Palette::Navy});
    UIKit::AddLocalizedLabel(UIKit::AddAnchored("RewardCaption", panel, {0.5f, 1.0f}, {700.0f, 60.0f}, {0.0f, -300.0f}),
        "boss_reward", "Boss reward", {.size = TypeSize::Body, .color = Palette::Navy});

    RectTransform* reward = UIKit::AddAnchored("RewardPanel", panel, {0.5f, 1.0f}, {600.0f, 110.0f}, {0.0f, -380.0f});
    RectTransform* coin = UIKit::AddAnchored("RewardCoin", reward, {0.0f, 0.5f}, {96.0f, 96.0f}, {60.0f, 0.0f});
    UIKit::AddImage(coin, "IconCoin");
    RectTransform* amount = UIKit::AddStretched("RewardLabel", reward);
    // The coin covers 60 to 156 from the left, so starting the text at 180 leaves a gap of 24.
    amount->SetOffsetMin({180.0f, 0.0f});
    // Created empty and handed to the window, which holds the only reference kept here for setting
    // the amount.
    window->rewardTxt = UIKit::AddLabel(
        amount, "", {.size = TypeSize::Number, .color = Palette::Navy, .alignment = Engine::TextAnchor::MiddleLeft, .tabularFigures = true});

    window->continueBtn = AddPrimaryButton("ContinueButton", panel, {0.5f, 0.0f}, {0.0f, Kit::MainButtonBottom},
        "button_continue", "Continue");
    // Parented to the root because its two coins sit in different branches, one in the panel and
    // one in the pill.
    window->currencyAnimator = Kit::AddFlights(root, "CoinFlights", "IconCoin", {80.0f, 80.0f}, coin, pill.coin);
}

} // namespace Tarvo::Velorun::Content
