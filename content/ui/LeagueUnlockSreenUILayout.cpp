/*
 * Builds the window that presents a newly unlocked league and gives its component the icon, the
 * name label and the close button to work with. The backdrop hangs from the window root so it also
 * covers the strips outside the safe area, while the panel and button stay inside it.
 */
#include "content/ui/LeagueUnlockSreenUILayout.h"

#include "content/ui/ButtonLayouts.h"
#include "content/ui/LocalizedLabel.h"
#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/screens/LeagueUnlockSreenUI.h"
#include "src/ui/SafeAreaFitter.h"

namespace Tarvo::Velorun::Content {

void BuildLeagueUnlockSreenUI(Engine::RectTransform* windowsLayer) {
    Engine::RectTransform* root = UIKit::AddWindowRoot("LeagueUnlockSreenUI", windowsLayer);
    auto* window = root->gameObject()->AddComponent<UI::LeagueUnlockSreenUI>();
    // The last argument makes the image take touches, so nothing behind the window can be tapped.
    UIKit::AddImage(UIKit::AddStretched("Backdrop", root), "", UIKit::Palette::Shade, true);
    Engine::RectTransform* safeArea = UIKit::AddStretched("SafeArea", root);
    safeArea->gameObject()->AddComponent<UI::SafeAreaFitter>();

    Engine::RectTransform* panel = UIKit::AddAnchored("Panel", safeArea, {0.5f, 0.5f}, {900.0f, 900.0f}, {0.0f, 180.0f});
    UIKit::AddImage(panel, "PanelDark");
    UIKit::LabelStyle title;
    title.size = UIKit::TypeSize::Title;
    UIKit::AddLocalizedLabel(UIKit::AddAnchored("Title", panel, {0.5f, 1.0f}, {820.0f, 120.0f}, {0.0f, -48.0f}),
                             "league_unlocked", "New league!", title);
    // The 10 down evens out the gaps: the icon spans +200 to -220 around the panel's centre, 82
    // below the title and 82 above the name.
    Engine::RectTransform* icon = UIKit::AddAnchored("LeagueIcon", panel, {0.5f, 0.5f}, {420.0f, 420.0f}, {0.0f, -10.0f});
    window->leagueIconImg = UIKit::AddImage(icon, "IconFlag");
    window->leagueIconImg->SetPreserveAspect(true);
    UIKit::LabelStyle name;
    name.size = UIKit::TypeSize::Number;
    name.color = UIKit::Palette::Primary;
    // Left empty here, unlike the title, because the name depends on the league shown.
    window->leagueNameTxt =
        UIKit::AddLabel(UIKit::AddAnchored("LeagueName", panel, {0.5f, 0.0f}, {820.0f, 100.0f}, {0.0f, 48.0f}), "", name);

    window->closeBtn = AddPrimaryButton("CloseButton", safeArea, {0.5f, 0.0f}, {0.0f, 200.0f}, "button_continue", "Continue");
}

} // namespace Tarvo::Velorun::Content
