#include "content/ui/BossUnlockScreenUILayout.h"

#include "content/ui/ButtonLayouts.h"
#include "content/ui/LocalizedLabel.h"
#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/screens/BossUnlockScreenUI.h"
#include "src/ui/SafeAreaFitter.h"

namespace Tarvo::Velorun::Content {

void BuildBossUnlockScreenUI(Engine::RectTransform* windowsLayer) {
    Engine::RectTransform* root = UIKit::AddWindowRoot("BossUnlockScreenUI", windowsLayer);
    auto* window = root->gameObject()->AddComponent<UI::BossUnlockScreenUI>();
    UIKit::AddImage(UIKit::AddStretched("Backdrop", root), "", UIKit::Palette::Shade, true);
    Engine::RectTransform* safeArea = UIKit::AddStretched("SafeArea", root);
    safeArea->gameObject()->AddComponent<UI::SafeAreaFitter>();

    // Its bottom edge lies 540 - 180 = 360 below the middle of the safe area. The continue button
    // reaches 360 up from the bottom, so the two stay apart only if the safe area is at least 1440
    // high.
    Engine::RectTransform* panel = UIKit::AddAnchored("Panel", safeArea, {0.5f, 0.5f}, {900.0f, 1080.0f}, {0.0f, 180.0f});
    UIKit::AddImage(panel, "PanelDark");

    UIKit::LabelStyle title;
    title.size = UIKit::TypeSize::Title;
    UIKit::AddLocalizedLabel(UIKit::AddAnchored("Title", panel, {0.5f, 1.0f}, {820.0f, 120.0f}, {0.0f, -48.0f}),
                             "boss_unlocked", "New boss!", title);

    // From the panel's top, the title covers 48 to 168, the portrait 192 to 472 and the name 496
    // to 596, each 24 apart.
    Engine::RectTransform* avatar = UIKit::AddAnchored("Avatar", panel, {0.5f, 1.0f}, {280.0f, 280.0f}, {0.0f, -192.0f});
    window->avatarImg = UIKit::AddImage(avatar, "IconCrown");
    // Lets a picture of other proportions fit the square without being stretched.
    window->avatarImg->SetPreserveAspect(true);

    UIKit::LabelStyle name;
    name.size = UIKit::TypeSize::Number;
    name.color = UIKit::Palette::Primary;
    window->bossName =
        UIKit::AddLabel(UIKit::AddAnchored("BossName", panel, {0.5f, 1.0f}, {820.0f, 100.0f}, {0.0f, -496.0f}), "", name);

    // Placed from the bottom, like the reward. Its top is 460 up, which is 620 below the top of
    // the 1080 panel and 24 under the name, so a change of panel height moves this gap.
    Engine::RectTransform* car = UIKit::AddAnchored("Car", panel, {0.5f, 0.0f}, {600.0f, 260.0f}, {0.0f, 200.0f});
    window->carImg = UIKit::AddImage(car, "IconCar");
    window->carImg->SetPreserveAspect(true);

    // What beating the boss pays: the coin and the amount.
    Engine::RectTransform* reward = UIKit::AddAnchored("Reward", panel, {0.5f, 0.0f}, {480.0f, 96.0f}, {0.0f, 64.0f});
    UIKit::AddImage(UIKit::AddAnchored("Coin", reward, {0.0f, 0.5f}, {88.0f, 88.0f}, {0.0f, 0.0f}), "IconCoin");
    UIKit::LabelStyle amount;
    amount.size = UIKit::TypeSize::Number;
    amount.color = UIKit::Palette::Gold;
    amount.alignment = Engine::TextAnchor::MiddleLeft;
    amount.tabularFigures = true;
    Engine::RectTransform* amountRect = UIKit::AddStretched("Amount", reward);
    // The coin ends at 88, which leaves 24 before the amount.
    amountRect->SetOffsetMin({112.0f, 0.0f});
    window->rewardTxt = UIKit::AddLabel(amountRect, "", amount);

    window->continueBtn =
        AddPrimaryButton("ContinueButton", safeArea, {0.5f, 0.0f}, {0.0f, 200.0f}, "button_continue", "Continue");
}

} // namespace Tarvo::Velorun::Content
