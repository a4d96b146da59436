/*
 * Runs one offer per showing on three pieces of state, finished, purchased and the rewarded count,
 * which Show resets. The grid is rebuilt when parameters are applied, when the showroom finishes
 * loading and when the player's currency changes, so a cell state that has to last must be put
 * back by RefreshAll. A purchase locks the grid and opens the unlock window with Finish as its
 * callback; skip leads to the same Finish, which hides the window, calls onFinish and asks for the
 * world camera again. The currency subscription made in Show is dropped in HiddenCallback.
 */
#include "src/screens/CarsOfferScreenUI.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "src/widgets/FallbackSprite.h"
#include "src/core/EventManager.h"
#include "src/core/The.h"
#include "src/progression/Car.h"
#include "src/progression/CarBank.h"
#include "src/progression/PlayerProfile.h"
#include "src/progression/RewardsAndProgressionGameParameters.h"
#include "src/progression/UnlockCommonHelper.h"
#include "src/render_scenes/RenderSceneLoader.h"
#include "src/render_scenes/ShopRenderScene.h"
#include "src/screens/CarUnlockScreenUI.h"
#include "src/screens/NotEnoughMoneyScreenUI.h"
#include "src/services/AdsController.h"
#include "src/ui/UIController.h"

#include <filesystem>
#include <string>

namespace Tarvo::Velorun::UI {
namespace {

int RewardedCurrency() { return RewardsAndProgressionGameParameters::InstanceData().ShopRewardedCurrency; }

std::shared_ptr<Engine::Sprite> CarIcon(const CarTier& tier) {
    return FallbackSprite::Load(tier.icon, CarsOfferScreenUI::FallbackCarIcon, "Car icon");
}

} // namespace

void CarsOfferScreenUI::InitInternal() {
    UIAnimatedWindowBase::InitInternal();
    if (gridList) gridList->SetOnClick(Action<int>(this, &CarsOfferScreenUI::OnItemPurchaseClicked));
    if (skipBtn) skipBtn->Clicked.Subscribe(Action<>(this, &CarsOfferScreenUI::Finish));
    if (rewardBtn) rewardBtn->Init(EAdPlacementType::CarsOfferScreen, Action<bool>(this, &CarsOfferScreenUI::OnRewardedAdWasViewed));
}

void CarsOfferScreenUI::Show(std::shared_ptr<UIWindowParameters> parameters) {
    finished = false;
    purchased = false;
    // Counted per showing, before the parameters decide whether the button shows.
    currentRewardedUseCount = 0;
    // A count cut short by the last hide may have left the counter waiting for a coin that never landed.
    if (currencyIndicator) currencyIndicator->SetManualUpdateModeState(false);
    UIAnimatedWindowBase::Show(std::move(parameters));
    const Action<int> refresh(this, &CarsOfferScreenUI::RefreshCurrency);
    // Dropping the handler first keeps a single subscription when Show runs again without a
    // HiddenCallback in between; two would rebuild the grid twice for one change.
    The::EventManager().PlayerCurrencyAmountChanged.Unsubscribe(refresh);
    The::EventManager().PlayerCurrencyAmountChanged.Subscribe(refresh);
    The::EventManager().RewardedAdOfferPresented.Invoke(EAdPlacementType::CarsOfferScreen);
}

void CarsOfferScreenUI::ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters) {
    windowParameters = std::dynamic_pointer_cast<Parameters>(std::move(parameters));
    if (!windowParameters) {
        Engine::Debug::LogError("CarsOfferScreenUI needs its own Parameters");
        // An empty offer stands in, so the code below can use the pointer freely: the grid is
        // emptied and skip still ends the offer, with no onFinish to call.
        windowParameters = std::make_shared<Parameters>();
    }
    if (rewardCurrencyTxt) rewardCurrencyTxt->SetText(std::to_string(RewardedCurrency()));
    RefreshRewardButton();
    // The cars are offered at once: a showroom that is slow or fails to load (logged) only adds the picture.
    RefreshAll();
    if (!shopSceneLoader) {
        Engine::Debug::LogError("CarsOfferScreenUI has no showroom loader: the cars are offered without it");
        return;
    }
    // A showroom that is still loaded only needs its rendering turned on, since RefreshAll above
    // has already handed it the cars.
    if (shopSceneLoader->IsLoaded()) {
        SetShowroomRender(true);
        return;
    }
    // The loader's routine may outlive this window.
    shopSceneLoader->Load([self = Engine::Ref<CarsOfferScreenUI>(this)] {
        if (!self) return;
        self->SetShowroomRender(true);
        self->RefreshAll();
    });
}

void CarsOfferScreenUI::RefreshAll() {
    if (!gridList || !windowParameters) return;
    // The grid is built from nothing each time, so a repeated refresh does not list a car twice.
    // Ids that the bank does not know, or that have no tier 0, are left out.
    gridList->DeleteAllItems();
    gridList->SetOnClick(Action<int>(this, &CarsOfferScreenUI::OnItemPurchaseClicked));
    for (int id : windowParameters->offeredCars) {
        const Car* car = CarBank::Instance().GetItemT(id);
        const CarTier* tier = CarBank::Instance().GetCarTier(id, 0);
        if (!car || !tier) continue;
        ShopItem* item = gridList->SpawnItemWithId(id);
        if (!item) continue;
        item->SetIcon(CarIcon(*tier));
        item->SetIconColor(tier->iconColor.ToColor());
        item->SetCost(car->cost);
        item->SetIsInteractable(true);
    }
    // A car bought is being presented: the rest of the offer waits for that to end.
    if (purchased) gridList->SetNonInteractableAll();
    // This gives null before the showroom has loaded and for a scene of another type. The load
    // callback calls RefreshAll again, which is how a late showroom gets its cars.
    if (auto* showroom = dynamic_cast<ShopRenderScene*>(shopSceneLoader ? shopSceneLoader->CurrentRenderScene() : nullptr))
        showroom->SetCars(windowParameters->offeredCars);
}

void CarsOfferScreenUI::ShowedCallback() {
    UIAnimatedWindowBase::ShowedCallback();
    // Asked for only once the window is fully shown, so this window does not stop the world's
    // rendering while it is still animating in. Finish sends the matching true.
    The::EventManager().WorldCameraRenderRequested.Invoke(false);
}

void CarsOfferScreenUI::HiddenCallback() {
    // Before the window goes inactive, which lets go of the showroom.
    SetShowroomRender(false);
    UIAnimatedWindowBase::HiddenCallback();
    The::EventManager().PlayerCurrencyAmountChanged.Unsubscribe(Action<int>(this, &CarsOfferScreenUI::RefreshCurrency));
}

void CarsOfferScreenUI::RefreshCurrency(int) { RefreshAll(); }

// Buys at once, with no confirmation. The first success commits the whole showing to that car:
// purchased stays set until the next Show, and taps on other cells are ignored.
void CarsOfferScreenUI::OnItemPurchaseClicked(int id) {
    if (finished || purchased) return;
    PlayerProfile* profile = PlayerProfile::Current();
    if (profile && profile->CarDatas().IsReceived(id)) {
        // Paying again for a car the player has would take coins for nothing.
        Engine::Debug::LogError("CarsOfferScreenUI: car " + std::to_string(id) + " is owned already");
        return;
    }
    // A failed purchase leaves purchased unset, so the grid stays open and the player can try
    // again, for example after a rewarded advertisement has added coins.
    if (!UnlockCommonHelper::TryPurchaseItem(EUnlockableItemType::Car, id, UnlockSource::CarsOfferScreen)) {
        if (UIController* controller = The::UIController()) controller->ShowNoMoneyPopup(nullptr);
        return;
    }
    // A currency change raised inside the purchase rebuilds the grid while this is still false,
    // leaving its cells interactable, so the grid is locked once more here. Later refreshes see
    // the flag and lock it themselves.
    purchased = true;
    if (gridList) gridList->SetNonInteractableAll();
    ShowUnlockCar(id, Action<>(this, &CarsOfferScreenUI::Finish));
}

// When the unlock window is not there, onFinish runs straight away: the offer then ends instead of
// waiting, with its grid locked, for a presentation that would never close.
void CarsOfferScreenUI::ShowUnlockCar(int carId, Action<> onFinish) {
    UIController* controller = The::UIController();
    if (!controller || !controller->GetWindow<CarUnlockScreenUI>()) {
        Engine::Debug::LogError("No CarUnlockScreenUI window: the bought car is not presented");
        if (onFinish) onFinish();
        return;
    }
    auto parameters = std::make_shared<CarUnlockScreenUI::Parameters>();
    parameters->carId = carId;
    controller->ShowPopup<CarUnlockScreenUI>(std::move(parameters), std::move(onFinish));
}

void CarsOfferScreenUI::OnRewardedAdWasViewed(bool rewarded) {
    // A late answer past the limit pays nothing more.
    if (!rewarded || currentRewardedUseCount >= maxRewardedUseCount) return;
    PlayerProfile* profile = PlayerProfile::Current();
    if (!profile) {
        Engine::Debug::LogError("CarsOfferScreenUI: no profile to pay the rewarded coins into");
        return;
    }
    // Switched before the coins are added, so that the counter leaves the change to the animated
    // count below instead of jumping to the new amount.
    if (currencyIndicator) currencyIndicator->SetManualUpdateModeState(true);
    const int before = profile->CurrencyAmount();
    profile->AddCurrency(RewardedCurrency(), ECurrencyIncomeSource::ShopScreenRewarded);
    // With the default limit of 2, the second paid advertisement brings the count to 2; the
    // refresh below then passes false, and a third answer is turned away at the top.
    ++currentRewardedUseCount;
    RefreshRewardButton();
    if (currencyIndicator) currencyIndicator->SetValueAnimated(before, profile->CurrencyAmount(), RewardCountSeconds);
    // Holds the indicator and not this window, because the coins may land after the window has
    // gone.
    const Action<> landed = [indicator = currencyIndicator] {
        if (indicator) indicator->SetManualUpdateModeState(false);
    };
    // Without an animator, or on an inactive window, no coins are flown and nothing would release
    // the counter, so it is released at once.
    if (rewardAnimator && isActiveAndEnabled()) rewardAnimator->PlayCurrency(RewardCoinsFlown, landed);
    else landed();
}

void CarsOfferScreenUI::Finish() {
    if (finished) return;
    // Set before the popup, Hide or onFinish run, so that any of them leading back here cannot end
    // the offer a second time.
    finished = true;
    // The no-coins popup would otherwise stay over whatever comes next.
    UIController* controller = The::UIController();
    if (auto* popup = controller ? controller->GetWindow<NotEnoughMoneyScreenUI>() : nullptr; popup && popup->IsActive())
        popup->Finish();
    Hide();
    if (windowParameters && windowParameters->onFinish) windowParameters->onFinish();
    The::EventManager().WorldCameraRenderRequested.Invoke(true);
}

void CarsOfferScreenUI::SetShowroomRender(bool enabled) const {
    // Set from the end of the load on, before IsLoaded is.
    RenderScene* scene = shopSceneLoader ? shopSceneLoader->CurrentRenderScene() : nullptr;
    if (!scene) return;
    if (enabled) scene->EnableRender();
    else scene->DisableRender();
}

void CarsOfferScreenUI::RefreshRewardButton() const {
    if (!rewardBtn) return;
    rewardBtn->SetLoading(currentRewardedUseCount < maxRewardedUseCount &&
                          Services::AdsController::Instance().IsRewardedReady(EAdPlacementType::CarsOfferScreen));
}

} // namespace Tarvo::Velorun::UI
