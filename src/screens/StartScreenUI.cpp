/*
 * Runs the start screen: each showing refreshes the marks, boss bar and level number from the
 * player's progress, then waits for a touch to start the race or a button to open another window.
 * Input is connected in InitInternal, separately from the refresh in Show. A change of experience
 * refreshes the road map mark between showings too, after a short delay.
 */
#include "src/screens/StartScreenUI.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/EventManager.h"
#include "src/core/StringFormat.h"
#include "src/core/The.h"
#include "src/input/InputController.h"
#include "src/localization/LocalizedText.h"
#include "src/progression/BossFightHelper.h"
#include "src/progression/LeaguesHelper.h"
#include "src/progression/PlayerProfile.h"
#include "src/screens/RoadmapScreenUI.h"
#include "src/screens/GarageScreenUI.h"
#include "src/screens/SettingsScreenUI.h"
#include "src/ui/UIController.h"
#include "src/widgets/AnimatedButton.h"
#include "src/widgets/BossUnlockProgressBar.h"
#include "src/widgets/OnPointerDownEventResender.h"

#include <string>

namespace Tarvo::Velorun::UI {
namespace {

void SetVisible(Engine::Component* part, bool visible) {
    if (part) part->gameObject()->SetActive(visible);
}

} // namespace

void StartScreenUI::InitInternal() {
    UIAnimatedWindowBase::InitInternal();
    // This listens for the finger going down, not for a finished click, so the race starts on the
    // touch itself.
    if (startGameButton) startGameButton->PointerDownEventTriggered.Subscribe(Action<>(this, &StartScreenUI::StartGameButtonClicked));
    if (shopButton) shopButton->Clicked.Subscribe(Action<>(this, &StartScreenUI::ShopButtonClicked));
    if (roadmapButton) roadmapButton->Clicked.Subscribe(Action<>(this, &StartScreenUI::RoadmapButtonClicked));
    if (settingsButton) settingsButton->Clicked.Subscribe(Action<>(this, &StartScreenUI::SettingsButtonClicked));
    // This subscription is held until OnDestroy, so the handler can also be called while the
    // window is hidden.
    The::EventManager().PlayerExperienceAmountChanged.Subscribe(
        Action<int>(this, &StartScreenUI::OnPlayerExperienceAmountChanged));
    subscribed = true;
}

void StartScreenUI::OnDestroy() {
    // The flag skips a window whose InitInternal did not run, and the instance test covers a
    // shutdown in which the event manager is gone before this window.
    if (subscribed && EventManager::IsInstanceExists())
        The::EventManager().PlayerExperienceAmountChanged.Unsubscribe(
            Action<int>(this, &StartScreenUI::OnPlayerExperienceAmountChanged));
}

void StartScreenUI::Show(std::shared_ptr<UIWindowParameters> parameters) {
    readyReported = false;
    UIAnimatedWindowBase::Show(parameters);
    The::InputController().SetIdleInputModule();
    windowParameters = std::dynamic_pointer_cast<Parameters>(parameters);
    // Missing parameters, or those of another window, are replaced by defaults with no onReady;
    // the start touch then has nothing to call.
    if (!windowParameters) windowParameters = std::make_shared<Parameters>();

    const PlayerProfile* profile = The::PlayerProfile();
    if (!profile) {
        Engine::Debug::LogError("StartScreenUI is shown before the player profile is loaded");
        return;
    }
    SetVisible(shopNewIndicator.Get(), profile->AnyNewShopItem());
    // The button's parent is switched, so everything else placed under that parent appears and
    // disappears with it.
    if (roadmapButton) roadmapButton->transform()->parent()->gameObject()->SetActive(LeaguesHelper::MetaMode() == MetaMode::Experience);
    RefreshMapNewIndicator();
    RefreshBossProgress();
    RefreshLevelNumber();
}

void StartScreenUI::RefreshBossProgress() {
    if (!bossProgress) return;
    const bool bossMode = LeaguesHelper::MetaMode() == MetaMode::Boss;
    // The parameters may list no boss at all outside the boss mode; there is then nothing to count.
    if (BossFightHelper::CurrentBossIndex() > BossFightHelper::MaxBossIndex()) {
        if (bossMode) Engine::Debug::LogError("StartScreenUI: no boss settings for the current boss index");
        SetVisible(bossProgress.Get(), false);
        return;
    }
    // The bar gets its numbers before it is made visible, so it does not appear with those of an
    // earlier showing.
    bossProgress->Set(BossFightHelper::CurrentCupsCount(), BossFightHelper::MaxCupsCount(), BossFightHelper::CurrentBoss());
    // The bar counts towards a boss race, so it is hidden when the next level already is that
    // race.
    SetVisible(bossProgress.Get(),
               bossMode && !BossFightHelper::IsBossLevel() && BossFightHelper::IsBossesMechanicsUnlocked());
}

// The profile is used here without a test; Show calls this only after checking it.
void StartScreenUI::RefreshLevelNumber() {
    if (!levelNumberLabel) return;
    const Localization::LocalizedText format("level_number_indicator", "Level {0}");
    // The count covers levels already played, so the next one is one higher: after 4 played levels
    // the default format gives "Level 5".
    const std::string number = std::to_string(The::PlayerProfile()->PlayedLevelsCount() + 1);
    levelNumberLabel->SetText(FormatIndexed(format.GetLocalizedText(), {number}));
}

void StartScreenUI::RefreshMapNewIndicator() {
    // The delayed refresh arrives here without passing Show's profile check, so the test is
    // repeated.
    if (!The::PlayerProfile()) return;
    SetVisible(mapNewIndicator.Get(), LeaguesHelper::AnyNotViewedLeague());
}

void StartScreenUI::StartGameButtonClicked() {
    // A touch that comes before the window is fully shown is dropped without using up the one
    // report of this showing.
    if (!IsShowed() || readyReported) return;
    // Set before the callback runs, so a touch arriving during it cannot start a second race.
    readyReported = true;
    if (windowParameters && windowParameters->onReady) windowParameters->onReady();
}

void StartScreenUI::SettingsButtonClicked() {
    UIController* controller = The::UIController();
    if (!controller) return;
    // Changing to a window that is not there would only hide this one.
    if (!controller->GetWindow<SettingsScreenUI>()) {
        Engine::Debug::LogError("StartScreenUI: there is no SettingsScreenUI to open");
        return;
    }
    controller->ChangeScreenUITo<SettingsScreenUI>(nullptr, false);
}

void StartScreenUI::ShopButtonClicked() {
    UIController* controller = The::UIController();
    if (!controller) return;
    if (!controller->GetWindow<GarageScreenUI>()) {
        Engine::Debug::LogError("StartScreenUI: there is no GarageScreenUI to open");
        return;
    }
    controller->ChangeScreenUITo<GarageScreenUI>(nullptr, false);
}

void StartScreenUI::RoadmapButtonClicked() {
    UIController* controller = The::UIController();
    PlayerProfile* profile = The::PlayerProfile();
    if (!controller || !profile) return;
    if (!controller->GetWindow<RoadmapScreenUI>()) {
        Engine::Debug::LogError("StartScreenUI: there is no RoadmapScreenUI to open");
        return;
    }
    auto parameters = std::make_shared<RoadmapScreenUI::Parameters>();
    parameters->popupMode = false;
    parameters->currentLeagueIndex = LeaguesHelper::CurrentLeagueIndex();
    // The viewed index is read before the road map opens, because opening it marks the unlocked
    // leagues as seen. With 2 viewed and 3 unlocked, the road map can still tell that league 3 is
    // new.
    parameters->maxViewedLeagueIndex = profile->LeagueData().MaxViewedLeagueIndex;
    parameters->maxUnlockedLeagueIndex = profile->LeagueData().MaxUnlockedLeagueIndex;
    // Nothing is captured: the controller is looked up when the road map finishes, so the callback
    // does not depend on this screen or on a pointer kept since the tap.
    parameters->onFinish = [] {
        if (UIController* ui = The::UIController()) ui->ShowStartScreenUI();
    };
    controller->ChangeScreenUITo<RoadmapScreenUI>(parameters, false);
}

void StartScreenUI::OnPlayerExperienceAmountChanged(int /*experience*/) {
    // Hidden, there is nothing to refresh: showing refreshes the mark.
    StartCoroutine(RefreshMapNewIndicatorLater());
}

Engine::Routine StartScreenUI::RefreshMapNewIndicatorLater() {
    // Other listeners of the same change may unlock a league; look once they have all run.
    co_await Engine::SecondsRealtime(MapNewIndicatorRefreshDelay);
    // The mark is worked out afresh here, so several changes in quick succession end with the same
    // result as one.
    RefreshMapNewIndicator();
}

} // namespace Tarvo::Velorun::UI
