/*
 * Runs the car upgrade screen, which buys spec levels, pays out prizes and raises the car's tier.
 * Opening it loads or reuses the pit-stop scene and draws the panels from the helpers' current
 * data; a click on a panel starts UpgradeRoutine, which carries one purchase through prize,
 * experience and tier. A tier step hides the window and shows it again without finishing it. The
 * flag hasFinished tells that hide from a real close, so Finish must set it before hiding. The two
 * currency counters are put in manual mode while icons fly and must be released afterwards.
 */
#include "src/screens/UpgradeScreenUI.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/EventManager.h"
#include "src/core/StringFormat.h"
#include "src/core/The.h"
#include "src/progression/CarBank.h"
#include "src/progression/LeaguesHelper.h"
#include "src/progression/PlayerProfile.h"
#include "src/progression/RewardsAndProgressionGameParameters.h"
#include "src/progression/UpgradeCarHelper.h"
#include "src/render_scenes/PitStopRenderScene.h"
#include "src/render_scenes/RenderSceneLoader.h"
#include "src/screens/PrizeBuble.h"
#include "src/screens/SpecUpgradePanel.h"
#include "src/screens/UpgradePrizePanel.h"
#include "src/services/AdsController.h"
#include "src/ui/UIController.h"
#include "src/widgets/AnimatedButton.h"
#include "src/widgets/CarSpecValuePanel.h"
#include "src/widgets/CurrencyAnimator.h"
#include "src/widgets/PlayerCurrencyIndicator.h"
#include "src/widgets/PlayerExperienceIndicator.h"
#include "src/widgets/ProgressStickBar.h"
#include "src/widgets/RectProgressBar.h"
#include "src/widgets/RewardedButton.h"

#include <optional>
#include <string>

namespace Tarvo::Velorun::UI {

using UpgradeScreen::PrizeBuble;
using UpgradeScreen::SpecUpgradePanel;

namespace {

int UpgradeRewardedCurrency() { return RewardsAndProgressionGameParameters::InstanceData().UpgradeRewardedCurrency; }

bool RewardedReady() { return Services::AdsController::Instance().IsRewardedReady(EAdPlacementType::CarUpgradeScreen); }

void SetTexts(const std::vector<Engine::Ref<Engine::Text>>& labels, const std::string& text) {
    for (const auto& label : labels)
        if (label) label->SetText(text);
}

} // namespace

void UpgradeScreenUI::InitInternal() {
    UIAnimatedWindowBase::InitInternal();
    if (closeBtn) closeBtn->Clicked.Subscribe(Action<>(this, &UpgradeScreenUI::Finish));
    if (rewardBtn) rewardBtn->Init(EAdPlacementType::CarUpgradeScreen, Action<bool>(this, &UpgradeScreenUI::OnRewardedAdWasViewed));
}

void UpgradeScreenUI::Show(std::shared_ptr<UIWindowParameters> parameters) {
    // Read here because the pointer is moved away on the next line.
    const bool freshOpening = parameters != nullptr;
    UIAnimatedWindowBase::Show(std::move(parameters));
    // Show also runs after a tier step, when the subscription is still in place; SubscribeCurrency
    // then does nothing.
    SubscribeCurrency(true);
    // The tier step brings the window back without parameters; its advertisements still count.
    if (freshOpening) currentRewardedUseCount = 0;
}

void UpgradeScreenUI::ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters) {
    windowParameters = std::dynamic_pointer_cast<Parameters>(std::move(parameters));
    if (!windowParameters) {
        Engine::Debug::LogError("UpgradeScreenUI needs its own Parameters");
        return;
    }
    isAdOfferWasPresented = false;
    hasFinished = false;
    if (rewardCurrencyTxt) rewardCurrencyTxt->SetText(std::to_string(UpgradeRewardedCurrency()));
    if (rewardBtn) rewardBtn->SetLoading(RewardedReady());
    if (pitStopView) pitStopView->SetActive(true);
    // A loaded scene is rendered at once. Otherwise the load callback below enables it later and
    // sets the car again, because RefreshCarObject does nothing while there is no pit stop.
    const bool loaded = pitStopSceneLoader && pitStopSceneLoader->IsLoaded() && pitStopSceneLoader->CurrentRenderScene();
    if (loaded) EnablePitStopRendering();
    // The panels do not wait for the pit stop, which may take frames to come or not come at all.
    RefreshAll();
    if (loaded) return;
    if (pitStopSceneLoader && pitStopSceneLoader->isActiveAndEnabled()) {
        pitStopSceneLoader->Load([self = Engine::Ref<UpgradeScreenUI>(this)] {
            // The load may end after the window is gone.
            if (!self) return;
            self->EnablePitStopRendering();
            self->RefreshCarObject();
        });
    } else {
        Engine::Debug::LogError("UpgradeScreenUI has no pit-stop scene to load");
    }
}

void UpgradeScreenUI::EnablePitStopRendering() {
    if (RenderScene* scene = pitStopSceneLoader ? pitStopSceneLoader->CurrentRenderScene() : nullptr) scene->EnableRender();
}

void UpgradeScreenUI::ShowedCallback() {
    UIAnimatedWindowBase::ShowedCallback();
    // The callback runs again when the window returns from a tier step. The flag is cleared in
    // ApplyWindowParameters, so that return does not report the offer a second time.
    if (!isAdOfferWasPresented) {
        isAdOfferWasPresented = true;
        The::EventManager().RewardedAdOfferPresented.Invoke(EAdPlacementType::CarUpgradeScreen);
    }
    The::EventManager().WorldCameraRenderRequested.Invoke(false);
}

void UpgradeScreenUI::HiddenCallback() {
    UIAnimatedWindowBase::HiddenCallback();
    // Hidden for a tier step, the window keeps its currency subscription and its pit stop, and the
    // world camera stays off. All of it is undone after Finish.
    if (!hasFinished) return;
    SubscribeCurrency(false);
    if (pitStopSceneLoader && pitStopSceneLoader->IsLoaded())
        if (RenderScene* scene = pitStopSceneLoader->CurrentRenderScene()) scene->DisableRender();
    if (pitStopView) pitStopView->SetActive(false);
    The::EventManager().WorldCameraRenderRequested.Invoke(true);
}

// Covers a window destroyed while still subscribed; after a finished hide this does nothing.
void UpgradeScreenUI::OnDestroy() { SubscribeCurrency(false); }

void UpgradeScreenUI::SubscribeCurrency(bool on) {
    if (currencySubscribed == on) return;
    currencySubscribed = on;
    const Action<int> handler(this, &UpgradeScreenUI::RefreshCurrency);
    if (on)
        The::EventManager().PlayerCurrencyAmountChanged.Subscribe(handler);
    else
        The::EventManager().PlayerCurrencyAmountChanged.Unsubscribe(handler);
}

void UpgradeScreenUI::Finish() {
    // A second close would run the level's next step twice.
    if (hasFinished) return;
    // Set before Hide, since HiddenCallback reads it to decide whether to clean up.
    hasFinished = true;
    Hide();
    if (windowParameters && windowParameters->onFinish) windowParameters->onFinish();
}

int UpgradeScreenUI::CarId() const { return windowParameters ? windowParameters->carId : 0; }

// Null while no scene is loaded or when the scene is of another kind, so callers must check the
// result.
PitStopRenderScene* UpgradeScreenUI::PitStop() const {
    return pitStopSceneLoader ? dynamic_cast<PitStopRenderScene*>(pitStopSceneLoader->CurrentRenderScene()) : nullptr;
}

// The pointer leads into specPanelPairs and holds only as long as that list is not changed.
const UpgradeScreenUI::SpecViewsPair* UpgradeScreenUI::PairOf(Velorun::Spec spec) const {
    for (const SpecViewsPair& pair : specPanelPairs)
        if (pair.Spec == spec) return &pair;
    return nullptr;
}

// The new amount is ignored; the panels read the balance from the profile themselves.
void UpgradeScreenUI::RefreshCurrency(int) { RefreshSpecPanels(); }

void UpgradeScreenUI::RefreshAll() {
    if (!windowParameters) return;
    RefreshCarObject();
    RefreshCarName();
    RefreshCarTier();
    // The row is filled before the prizes are placed, because they are put over its cells.
    RefreshCarTierProgress();
    RefreshCarUpgradePrizes();
    RefreshSpecValues();
    RefreshSpecPanels();
}

void UpgradeScreenUI::RefreshCarObject() {
    if (PitStopRenderScene* pitStop = PitStop()) pitStop->SetCar(CarId(), UpgradeCarHelper::GetCarTierLevelCurrent(CarId()));
}

void UpgradeScreenUI::RefreshCarName() {
    const Car* car = CarBank::Instance().GetItemT(CarId());
    if (carTxt) carTxt->SetText(car ? car->carName : std::string());
}

void UpgradeScreenUI::RefreshCarTier() {
    const int carId = CarId();
    const bool allMax = UpgradeCarHelper::IsAllSpecMax(carId);
    const bool lastTier = UpgradeCarHelper::IsCarTierMax(carId);
    // Tier levels count from 0 and are shown from 1, so level 0 reads "1". The current label turns
    // to the maximum text when all specs are full, the next label already on the last tier.
    SetTexts(currentCarTierTxt, allMax ? MaxTierText : std::to_string(UpgradeCarHelper::GetCarTierLevelCurrent(carId) + 1));
    SetTexts(nextCarTierTxt, lastTier ? MaxTierText : std::to_string(UpgradeCarHelper::GetCarTierLevelNext(carId) + 1));
}

void UpgradeScreenUI::RefreshCarTierProgress() {
    if (!carProgress) return;
    const int sum = UpgradeCarHelper::GetAllSpecLevelSumCurrent(CarId());
    const int max = UpgradeCarHelper::GetAllSpecLevelSumMax(CarId());
    carProgress->SetValue(sum, max);
    // The cell after the reached sum is highlighted: 7 of 12 highlights 8. At 12 of 12 there is no
    // next cell, so the row is locked instead.
    if (sum >= max)
        carProgress->LockAll();
    else
        carProgress->HighlightValue(sum + 1);
}

void UpgradeScreenUI::RefreshCarUpgradePrizes() {
    if (!prizePanel) return;
    // A local list, since SpawnPrizes reverses it in place. The last cell passed is the same
    // maximum that sizes the row, so cell n stands for a level sum of n.
    std::vector<CarUpgradePrize> prizes = UpgradeCarHelper::GetUpgradePrizesCurrent(CarId(), true);
    prizePanel->SpawnPrizes(carProgress.Get(), prizes, UpgradeCarHelper::GetAllSpecLevelSumMax(CarId()));
}

void UpgradeScreenUI::RefreshSpecValues() {
    const int carId = CarId();
    for (const SpecViewsPair& pair : specPanelPairs) {
        const int value = UpgradeCarHelper::GetSpecValueCurrent(carId, pair.Spec);
        const int next = UpgradeCarHelper::GetSpecValueNext(carId, pair.Spec);
        const int maximum = UpgradeCarHelper::GetSpecValueMaxForAll(pair.Spec);
        if (pair.ValueBar) pair.ValueBar->SetAnimated(SpecFraction(value, maximum), SpecFraction(next, maximum), CountDuration);
        if (pair.ValueText) pair.ValueText->SetText(FormatIndexed(pair.ValueFormat, {std::to_string(value)}));
        // From 40 to 45 the holder shows and the text gets 5; with nothing left to gain both
        // values are equal and the holder is hidden.
        if (pair.ValueDeltaHolder) pair.ValueDeltaHolder->gameObject()->SetActive(value < next);
        if (pair.ValueDeltaText) pair.ValueDeltaText->SetText(FormatIndexed(pair.ValueDeltaFormat, {std::to_string(next - value)}));
    }
}

void UpgradeScreenUI::RefreshSpecPanels() {
    const int carId = CarId();
    const PlayerProfile* profile = PlayerProfile::Current();
    for (const SpecViewsPair& pair : specPanelPairs) {
        SpecUpgradePanel* panel = pair.Panel.Get();
        if (!panel) continue;
        const int level = UpgradeCarHelper::GetSpecLevelCurrent(carId, pair.Spec);
        const bool atMax = UpgradeCarHelper::IsSpecMax(carId, pair.Spec);
        // Nothing to buy at the last level: the buttons do nothing.
        for (const auto& button : panel->unlockBtns)
            if (button) button->SetInteractable(!atMax);
        if (atMax) {
            panel->SetState(SpecUpgradePanel::State::Max);
            // Level over level fills the bar completely.
            panel->SetProgress(level, level);
            if (panel->Bar()) panel->Bar()->LockAll();
            panel->SetOnUnlockClick(nullptr);
            continue;
        }
        const int cost = UpgradeCarHelper::GetSpecUpgradeCost(carId, pair.Spec);
        // A balance equal to the cost is enough: 100 pays for 100, 99 does not. Without a profile
        // nothing is affordable. An unaffordable panel keeps its button and click handler, because
        // the click leads to the no-money popup.
        const bool affordable = profile && profile->CurrencyAmount() >= cost;
        panel->SetCost(cost);
        panel->SetState(affordable ? SpecUpgradePanel::State::Active : SpecUpgradePanel::State::Inactive);
        panel->SetProgress(level, UpgradeCarHelper::GetSpecLevelMax(carId, pair.Spec));
        if (affordable && panel->Bar()) panel->Bar()->HighlightValue(level + 1);
        // The spec is copied, as pair ends with the loop while the handler stays on the panel.
        panel->SetOnUnlockClick([self = Engine::Ref<UpgradeScreenUI>(this), spec = pair.Spec] {
            if (self && self->isActiveAndEnabled()) self->StartCoroutine(self->UpgradeRoutine(spec));
        });
    }
}

// Plays one purchase in order: buy, refresh the numbers, claim the prize, raise the tier, show the
// experience, then the car. A full RefreshAll waits until the prize's bubble has left the panel,
// because it rebuilds the bubbles. Input is disabled only after a successful purchase, so the
// failing path has nothing to enable again.
Engine::Routine UpgradeScreenUI::UpgradeRoutine(Velorun::Spec spec) {
    const int carId = CarId();
    // Already at the last level is not a lack of money.
    if (UpgradeCarHelper::IsSpecMax(carId, spec)) co_return;
    const bool upgraded = UpgradeCarHelper::TryUpgradeSpec(carId, spec);
    bool tierUp = false;
    if (upgraded) {
        DisableWindowInput();
        RefreshCarTierProgress();
        RefreshSpecValues();
        RefreshSpecPanels();
        if (const SpecViewsPair* pair = PairOf(spec); pair && pair->Panel) pair->Panel->PlayUpgrade();
        // Taken before the claim: experience from the prize may unlock a league as it is paid.
        const int leagueIndexBefore = LeaguesHelper::MaxUnlockedLeagueIndex();
        std::optional<CarUpgradePrize> prize;
        const bool claimed = UpgradeCarHelper::TryClaimUpgradePrize(carId, prize);
        // The tier changes in the data here, before the wait for the experience; the result is
        // kept to play the car's change afterwards.
        tierUp = UpgradeCarHelper::TryUpgradeTier(carId);
        if (claimed) {
            // Stays null when no bubble shows this prize; the icons then start from the layout's
            // own mark.
            PrizeBuble* bubble = nullptr;
            if (prizePanel) prizePanel->PlayPrizeRecieveFor(*prize, bubble);
            if (LeaguesHelper::MetaMode() == MetaMode::Experience && prize->Type == CarUpgradePrize::PrizeType::XP)
                co_await ExperienceRoutine(*prize, Engine::Ref<PrizeBuble>(bubble), leagueIndexBefore);
        }
        PitStopRenderScene* pitStop = PitStop();
        if (tierUp) {
            Hide();
            if (pitStop) {
                pitStop->PlayUpgradeTier(Action<>(this, &UpgradeScreenUI::OnCarTierReplace),
                                         Action<>(this, &UpgradeScreenUI::OnCarTierFinish));
            } else {
                // Without a pit stop there is no animation to call these, so they run directly in
                // the same order, and the second brings the window back.
                OnCarTierReplace();
                OnCarTierFinish();
            }
        } else {
            if (pitStop) pitStop->PlayUpgradeSpec();
            RefreshAll();
            // A window hiding for the tier step takes touches again once it is back.
            EnableWindowInput();
        }
    }
    if (!upgraded) {
        if (UIController* controller = The::UIController()) controller->ShowNoMoneyPopup(nullptr);
    } else if (UpgradeCarHelper::IsCarFullUpgraded(carId)) {
        Finish();
    }
}

// The prize is taken by value because the coroutine runs on across its waits. It is already paid,
// so the counter goes back by its amount: with 120 experience and a prize of 20, it counts from
// 100 to 120.
Engine::Routine UpgradeScreenUI::ExperienceRoutine(CarUpgradePrize prize, Engine::Ref<PrizeBuble> bubble, int leagueIndexBefore) {
    const PlayerProfile* profile = PlayerProfile::Current();
    const int experience = profile ? profile->ExperienceAmount() : 0;
    if (xpIndicator) {
        xpIndicator->SetManualUpdateModeState(true);
        xpIndicator->SetValueAnimated(experience - prize.Amount, experience, CountDuration);
    }
    auto arrived = std::make_shared<bool>(false);
    if (xpAnimator && prize.Amount > 0) {
        // The icons start from the bubble; the layout's start mark comes back for the next flight, since the
        // bubble is soon gone.
        const Engine::Ref<Engine::RectTransform> layoutStart = xpAnimator->CurrencyStart;
        if (bubble) xpAnimator->CurrencyStart = bubble->gameObject()->GetComponent<Engine::RectTransform>();
        xpAnimator->PlayCurrency(prize.Amount, [arrived, counter = xpIndicator] {
            // The callback may come more than once; the first arrival releases the counter and
            // ends the wait below.
            if (*arrived) return;
            *arrived = true;
            if (counter) counter->SetManualUpdateModeState(false);
        });
        xpAnimator->CurrencyStart = layoutStart;
        Engine::RoutineAwaiter untilArrived = Engine::Until([arrived] { return *arrived; });
        co_await untilArrived;
    } else if (xpIndicator) {
        xpIndicator->SetManualUpdateModeState(false);
    }
    // Compares with the index from before the claim: 2 then and 2 now ends here, 3 now shows the
    // popup.
    if (LeaguesHelper::MaxUnlockedLeagueIndex() <= leagueIndexBefore) co_return;
    auto closed = std::make_shared<bool>(false);
    const Action<> onClosed = [closed] { *closed = true; };
    if (showLeagueUnlockPopup)
        showLeagueUnlockPopup(onClosed);
    else if (UIController* controller = The::UIController())
        controller->ShowLeagueUnlockPopup(onClosed);
    else
        co_return;
    // This waits for onClosed, so the branch that shows no popup had to return above; otherwise
    // the upgrade would never go on.
    Engine::RoutineAwaiter untilClosed = Engine::Until([closed] { return *closed; });
    co_await untilClosed;
}

void UpgradeScreenUI::OnRewardedAdWasViewed(bool rewardedWasFullyViewed) {
    if (!rewardedWasFullyViewed) return;
    PlayerProfile* profile = PlayerProfile::Current();
    if (!profile) return;
    // Manual mode comes before the payment, so that the counter is left to the animation from the
    // old balance to the new one.
    if (currencyIndicator) currencyIndicator->SetManualUpdateModeState(true);
    const int before = profile->CurrencyAmount();
    profile->AddCurrency(UpgradeRewardedCurrency(), ECurrencyIncomeSource::UpgradeScreenRewarded);
    ++currentRewardedUseCount;
    // The use just made is counted first: with a maximum of 3, the third gives 3 < 3, which is
    // false, and readiness is no longer asked.
    if (rewardBtn) rewardBtn->SetLoading(currentRewardedUseCount < maxRewardedUseCount && RewardedReady());
    if (currencyIndicator) currencyIndicator->SetValueAnimated(before, profile->CurrencyAmount(), CountDuration);
    auto arrived = std::make_shared<bool>(false);
    // Copies of this lambda share the arrived flag, so the counter is released once however often
    // it is called.
    const auto leaveManualMode = [arrived, counter = currencyIndicator] {
        if (*arrived) return;
        *arrived = true;
        if (counter) counter->SetManualUpdateModeState(false);
    };
    if (rewardAnimator)
        rewardAnimator->PlayCurrency(RewardedCoinsFlown, leaveManualMode);
    else
        leaveManualMode();
}

// TryUpgradeTier has already raised the tier, so setting the car again brings its new look.
void UpgradeScreenUI::OnCarTierReplace() { RefreshCarObject(); }

void UpgradeScreenUI::OnCarTierFinish() {
    // Null parameters mark this as a return, not a fresh opening, which keeps the count of
    // advertisements used.
    Show(nullptr);
    RefreshAll();
}

} // namespace Tarvo::Velorun::UI
