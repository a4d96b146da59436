#include "content/ui/StartScreenUILayout.h"

#include "content/ui/BossUnlockProgressBarLayout.h"
#include "content/ui/ButtonLayouts.h"
#include "content/ui/LeagueUnlockProgressBarLayout.h"
#include "content/ui/LocalizedLabel.h"
#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/screens/AttentionPulse.h"
#include "src/screens/StartScreenUI.h"
#include "src/ui/SafeAreaFitter.h"
#include "src/widgets/OnPointerDownEventResender.h"

namespace Tarvo::Velorun::Content {

namespace {
// Distance of the corner buttons from the safe area's edges; nothing tappable comes closer than 32.
constexpr float Margin = 48.0f;
} // namespace

void BuildStartScreenUI(Engine::RectTransform* windowsLayer) {
    Engine::RectTransform* root = UIKit::AddWindowRoot("StartScreenUI", windowsLayer);
    auto* window = root->gameObject()->AddComponent<UI::StartScreenUI>();

    // Under everything else: a touch anywhere the buttons are not starts the race.
    Engine::RectTransform* startArea = UIKit::AddStretched("StartArea", root);
    UIKit::AddImage(startArea, "", {1.0f, 1.0f, 1.0f, 0.0f}, true);
    window->startGameButton = startArea->gameObject()->AddComponent<UI::OnPointerDownEventResender>();

    Engine::RectTransform* safeArea = UIKit::AddStretched("SafeArea", root);
    safeArea->gameObject()->AddComponent<UI::SafeAreaFitter>();

    UIKit::LabelStyle levelStyle;
    levelStyle.size = UIKit::TypeSize::Number;
    levelStyle.outline = 5.0f;
    window->levelNumberLabel = UIKit::AddLabel(
        UIKit::AddAnchored("LevelNumber", safeArea, {0.5f, 1.0f}, {640.0f, 100.0f}, {0.0f, -Margin}), "", levelStyle);

    window->bossProgress = AddBossUnlockProgressBar(
        UIKit::AddAnchored("BossProgress", safeArea, {0.5f, 1.0f}, {720.0f, 128.0f}, {0.0f, -180.0f}));

    // In the league meta mode the league bar takes the boss bar's place; each hides itself in the other mode.
    AddLeagueUnlockProgressBar(
        UIKit::AddAnchored("LeagueProgress", safeArea, {0.5f, 1.0f}, {720.0f, 128.0f}, {0.0f, -180.0f}));

    window->settingsButton = AddRoundButton("SettingsButton", safeArea, {1.0f, 1.0f}, {-Margin, -Margin}, "IconGear").button;

    // Just above the lower third, where the thumb rests, on screens of every height.
    constexpr float LowerThird = 1.0f / 3.0f;
    Engine::RectTransform* hint =
        UIKit::AddRect("TapToRace", safeArea, {0.5f, LowerThird}, {0.5f, LowerThird}, {0.5f, 0.0f});
    hint->SetSizeDelta({840.0f, 120.0f});
    hint->SetAnchoredPosition({0.0f, 40.0f});
    UIKit::LabelStyle hintStyle;
    hintStyle.size = 64.0f;
    hintStyle.outline = 5.0f;
    UIKit::AddLocalizedLabel(hint, "tap_to_race", "Tap to race", hintStyle);
    hint->gameObject()->AddComponent<UI::AttentionPulse>();

    const RoundButton shop =
        AddRoundButton("ShopButton", safeArea, {0.0f, 0.0f}, {Margin, Margin}, "IconGarage", "ShopNewIndicator");
    window->shopButton = shop.button;
    window->shopNewIndicator = shop.newMark;

    // Shown only in the meta mode with leagues; the window switches the whole holder.
    Engine::RectTransform* roadmapHolder = UIKit::AddStretched("RoadmapButtonHolder", safeArea);
    const RoundButton roadmap =
        AddRoundButton("RoadmapButton", roadmapHolder, {1.0f, 0.0f}, {-Margin, Margin}, "IconMap", "MapNewIndicator");
    window->roadmapButton = roadmap.button;
    window->mapNewIndicator = roadmap.newMark;
}

} // namespace Tarvo::Velorun::Content
