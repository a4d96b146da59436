/*
 * Builds the small dialog that says the player lacks coins: a touch-blocking backdrop, a light
 * panel and one button that the window component receives as its close button. The texts are
 * fixed, so that button is the only part the component needs.
 */
#include "content/ui/NotEnoughMoneyScreenUILayout.h"

#include "content/ui/ButtonLayouts.h"
#include "content/ui/LocalizedLabel.h"
#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/screens/NotEnoughMoneyScreenUI.h"

namespace Tarvo::Velorun::Content {

void BuildNotEnoughMoneyScreenUI(Engine::RectTransform* windowsLayer) {
    Engine::RectTransform* root = UIKit::AddWindowRoot("NotEnoughMoneyScreenUI", windowsLayer);
    auto* window = root->gameObject()->AddComponent<UI::NotEnoughMoneyScreenUI>();
    UIKit::AddImage(UIKit::AddStretched("Backdrop", root), "", UIKit::Palette::Shade, true);

    Engine::RectTransform* panel = UIKit::AddAnchored("Panel", root, {0.5f, 0.5f}, {820.0f, 640.0f}, {0.0f, 0.0f});
    UIKit::AddImage(panel, "PanelLight");
    // Measured from the panel's top, the coin spans 64 to 224 and the title 240 to 350, so a
    // change in the coin's size has to move the title too.
    UIKit::AddImage(UIKit::AddAnchored("Coin", panel, {0.5f, 1.0f}, {160.0f, 160.0f}, {0.0f, -64.0f}), "IconCoin");

    UIKit::LabelStyle title;
    title.size = UIKit::TypeSize::Title;
    title.color = UIKit::Palette::Navy;
    UIKit::AddLocalizedLabel(UIKit::AddAnchored("Title", panel, {0.5f, 1.0f}, {760.0f, 110.0f}, {0.0f, -240.0f}),
                             "not_enough_money", "Not enough coins", title);

    window->closeBtn = AddPrimaryButton("CloseButton", panel, {0.5f, 0.0f}, {0.0f, 56.0f}, "button_ok", "OK");
}

} // namespace Tarvo::Velorun::Content
