/*
 * Shows the league road map either as a screen with buttons or as a popup closed by a tap.
 * ApplyWindowParameters rebuilds the list and holds back the newest league if the player has not
 * seen it yet. Once the window is shown it scrolls to the current league, and the end of that
 * scroll, or a press that cuts it short, plays the held-back unlock. Leaving goes through the
 * owner's onFinish.
 */
#include "src/screens/RoadmapScreenUI.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "src/core/The.h"
#include "src/progression/LeaguesHelper.h"
#include "src/progression/RewardsAndProgressionGameParameters.h"

namespace Tarvo::Velorun::UI {
namespace {

template <class T>
void SetVisible(const Engine::Ref<T>& part, bool visible) {
    if (part) part->gameObject()->SetActive(visible);
}

} // namespace

void RoadmapScreenUI::OnEnable() {
    UIAnimatedWindowBase::OnEnable();
    if (backBtn) backBtn->Clicked.Subscribe(Action<>(this, &RoadmapScreenUI::Finish));
    if (scrollToCurrentBtn) scrollToCurrentBtn->Clicked.Subscribe(Action<>(this, &RoadmapScreenUI::OnSrollClicked));
}

void RoadmapScreenUI::OnDisable() {
    if (backBtn) backBtn->Clicked.Unsubscribe(Action<>(this, &RoadmapScreenUI::Finish));
    if (scrollToCurrentBtn) scrollToCurrentBtn->Clicked.Unsubscribe(Action<>(this, &RoadmapScreenUI::OnSrollClicked));
    // Stopping skips the scroll's callback, so no unlock starts on a window that is being switched
    // off.
    if (roadmapList) roadmapList->StopScroll();
    UIAnimatedWindowBase::OnDisable();
}

void RoadmapScreenUI::ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters) {
    windowParameters = std::dynamic_pointer_cast<Parameters>(std::move(parameters));
    if (!windowParameters) {
        Engine::Debug::LogError("RoadmapScreenUI needs its own Parameters");
        // Default parameters stand in, so the code below can read them without a null check.
        windowParameters = std::make_shared<Parameters>();
    }
    const Parameters& p = *windowParameters;
    // An unlock is due when a league has opened beyond the last one viewed.
    unlockPending = p.maxViewedLeagueIndex < p.maxUnlockedLeagueIndex;
    if (roadmapList) {
        // The row is built before the locks are set, because the locks are applied to the items
        // that exist at that moment.
        roadmapList->SetLeagueDatas(RewardsAndProgressionGameParameters::InstanceData().Leagues);
        // The newest league stays locked until its animation. With 1 viewed and 3 unlocked, league
        // 2 shows open at once and only league 3 is animated.
        roadmapList->SetMaxUnlockedLeague(unlockPending ? p.maxUnlockedLeagueIndex - 1 : p.maxUnlockedLeagueIndex);
    }
    // Each new set of parameters allows one more tap to be acted on.
    clicked = false;
    SetVisible(tutor, !p.popupMode);
    SetVisible(backBtn, !p.popupMode);
    SetVisible(scrollToCurrentBtn, !p.popupMode);
    SetVisible(tapToContinue, p.popupMode);
    if (The::PlayerProfile())
        LeaguesHelper::TryViewNew();
    else
        Engine::Debug::LogError("RoadmapScreenUI is shown before the player profile is loaded");
}

void RoadmapScreenUI::ShowedCallback() {
    UIAnimatedWindowBase::ShowedCallback();
    if (!roadmapList || !windowParameters) return;
    // The unlock waits for the scroll to end, so that the league is in view when it pops.
    roadmapList->ScrollToLeague(windowParameters->currentLeagueIndex, ScrollDuration,
                                Action<>(this, &RoadmapScreenUI::PlayPendingUnlock));
}

void RoadmapScreenUI::PlayPendingUnlock() {
    if (!unlockPending || !roadmapList || !windowParameters) return;
    // Cleared before playing, so the scroll's end and a press cannot both play the same unlock.
    unlockPending = false;
    roadmapList->PlayUnlock(windowParameters->maxUnlockedLeagueIndex);
}

void RoadmapScreenUI::Update() {
    // Presses made before the window is fully shown are ignored, so they cannot close a popup that
    // is still appearing.
    if (!IsShowed() || !Engine::Input::PointerBegan()) return;
    if (roadmapList && roadmapList->IsScrolling()) {
        roadmapList->StopScroll();
        // The scroll ends here, short of the current league: the league it was taking the player to
        // still unlocks, or it would stay drawn locked although it is open and counted as seen.
        PlayPendingUnlock();
    }
    // The press that stopped a scroll carries on to here, so in a popup one tap both starts the
    // unlock and calls onFinish.
    if (clicked || !windowParameters) return;
    // Set before onFinish runs, so further taps do not call the owner again.
    clicked = true;
    if (!windowParameters->popupMode)
        SetVisible(tutor, false);
    else if (windowParameters->onFinish)
        windowParameters->onFinish();
}

void RoadmapScreenUI::Finish() {
    if (windowParameters && windowParameters->onFinish) windowParameters->onFinish();
}

void RoadmapScreenUI::OnSrollClicked() {
    if (!roadmapList || !windowParameters) return;
    // This scroll only moves the view; the unlock belongs to the one started in ShowedCallback.
    roadmapList->ScrollToLeague(windowParameters->currentLeagueIndex, ScrollDuration, nullptr);
}

} // namespace Tarvo::Velorun::UI
