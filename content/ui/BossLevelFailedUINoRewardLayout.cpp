/*
 * Lays out the window for a lost boss race that offers just two choices, retry or give up. Both
 * buttons are children of the panel, anchored to its bottom edge, and are stored in the window
 * component's fields so that it can react to them. No reward or currency parts are built here.
 */
#include "content/ui/BossLevelFailedUINoRewardLayout.h"

#include "content/ui/LocalizedLabel.h"
#include "content/ui/ResultScreenKit.h"
#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/screens/BossLevelFailedUINoReward.h"
#include "src/widgets/AnimatedButton.h"

namespace Tarvo::Velorun::Content {

using Engine::RectTransform;
namespace Kit = ResultScreenKit;
namespace Palette = UIKit::Palette;
namespace TypeSize = UIKit::TypeSize;

void BuildBossLevelFailedUINoReward(RectTransform* windowsLayer) {
    RectTransform* root = UIKit::AddWindowRoot("BossLevelFailedUINoReward", windowsLayer);
    auto* window = root->gameObject()->AddComponent<UI::BossLevelFailedUINoReward>();
    RectTransform* safe = Kit::AddBackdropAndSafeArea(root);

    RectTransform* panel = Kit::AddPanel(safe);
    // Half of the 280 height rises above the panel's top edge.
    UIKit::AddImage(UIKit::AddAnchored("Skull", panel, {0.5f, 1.0f}, {280.0f, 280.0f}, {0.0f, 140.0f}), "IconSkull",
                    Palette::Danger);
    UIKit::AddLocalizedLabel(UIKit::AddAnchored("Title", panel, {0.5f, 1.0f}, {800.0f, 100.0f}, {0.0f, -180.0f}),
        "boss_got_away", "The boss got away", {.size = TypeSize::Title, .color = Palette::Navy});

    // Giving up is the quieter choice, above the main one.
    RectTransform* cancel = UIKit::AddAnchored("CancelButton", panel, {0.5f, 0.0f}, {440.0f, 140.0f},
                                               {0.0f, Kit::MainButtonBottom + Kit::MainButtonSize.y + 40.0f});
    UIKit::AddImage(cancel, "ButtonNeutral", Palette::White, true);
    RectTransform* cancelLabel = UIKit::AddStretched("Label", cancel);
    // Raising only the bottom edge by 10 moves the centred caption up by 5, onto the button's
    // face.
    cancelLabel->SetOffsetMin({0.0f, 10.0f});
    UIKit::AddLocalizedLabel(cancelLabel, "button_give_up", "Give up", {.size = TypeSize::Body, .color = Palette::Navy});
    // Added to the object that carries the button image, not to the label inside it.
    window->cancelBtn = cancel->gameObject()->AddComponent<UI::AnimatedButton>();

    // Sits below the cancel button, whose position adds Kit::MainButtonSize.y and 40 to the same
    // bottom. That size has to agree with the height AddPrimaryButton uses, or the gap of 40
    // between the two changes.
    window->retryBtn = AddPrimaryButton("RetryButton", panel, {0.5f, 0.0f}, {0.0f, Kit::MainButtonBottom},
        "button_retry", "Retry");
}

} // namespace Tarvo::Velorun::Content
