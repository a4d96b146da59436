/*
 * Builds the window shown when a race is lost: a dimming backdrop, a panel with a flag and a
 * title, and a button to move on. Only the button is handed to GameOverScreenUI; the rest is
 * static.
 */
#include "content/ui/GameOverScreenUILayout.h"

#include "content/ui/ButtonLayouts.h"
#include "content/ui/LocalizedLabel.h"
#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/screens/GameOverScreenUI.h"
#include "src/ui/SafeAreaFitter.h"

namespace Tarvo::Velorun::Content {

void BuildGameOverScreenUI(Engine::RectTransform* windowsLayer) {
    Engine::RectTransform* root = UIKit::AddWindowRoot("GameOverScreenUI", windowsLayer);
    auto* window = root->gameObject()->AddComponent<UI::GameOverScreenUI>();
    // The race stays in view, dimmed, and takes no touch.
    UIKit::AddImage(UIKit::AddStretched("Backdrop", root), "", UIKit::Palette::Shade, true);
    Engine::RectTransform* safeArea = UIKit::AddStretched("SafeArea", root);
    safeArea->gameObject()->AddComponent<UI::SafeAreaFitter>();

    // Raised by 160, the 560-high panel reaches from 120 below the safe area's middle to 440 above
    // it, which leaves room for the button underneath.
    Engine::RectTransform* panel = UIKit::AddAnchored("Panel", safeArea, {0.5f, 0.5f}, {840.0f, 560.0f}, {0.0f, 160.0f});
    UIKit::AddImage(panel, "PanelLight");
    UIKit::AddImage(UIKit::AddAnchored("Flag", panel, {0.5f, 1.0f}, {160.0f, 160.0f}, {0.0f, -64.0f}), "IconFlag",
                    UIKit::Palette::Navy);
    UIKit::LabelStyle title;
    title.size = UIKit::TypeSize::Title;
    title.color = UIKit::Palette::Navy;
    UIKit::AddLocalizedLabel(UIKit::AddAnchored("Title", panel, {0.5f, 0.0f}, {760.0f, 120.0f}, {0.0f, 140.0f}),
                             "race_lost", "Race lost", title);

    // Hung from the safe area and not the panel, so it keeps its distance from the bottom on tall
    // screens.
    window->nextButton = AddPrimaryButton("NextButton", safeArea, {0.5f, 0.0f}, {0.0f, 320.0f}, "button_next", "Next");
}

} // namespace Tarvo::Velorun::Content
