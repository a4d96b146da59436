/*
 * Runs the garage window: it prepares the preview once, rebuilds the pages on each showing and
 * passes selections on to the preview. Show starts the preparation and asks for a rebuild, but
 * RebuildAll does nothing until initialized is set; the routine then calls it itself. A page
 * reports a selection through OnSelect to the matching Select method, which dresses the preview.
 * Back leads to Finish, which applies the car upgrades and opens the start screen.
 */
#include "src/screens/GarageScreenUI.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "src/cars/PlayerCarActor.h"
#include "src/core/Action.h"
#include "src/core/The.h"
#include "src/progression/PlayerProfile.h"
#include "src/progression/UnlockedItemData.h"
#include "src/progression/UpgradeCarHelper.h"
#include "src/render_scenes/GarageCarPreview.h"
#include "src/screens/GarageGridList.h"
#include "src/screens/GaragePage.h"
#include "src/ui/UIController.h"
#include "src/widgets/AnimatedButton.h"
#include "src/widgets/CarSpecValuePanel.h"
#include "src/widgets/SwitchButtonsGroup.h"

#include <array>

namespace Tarvo::Velorun::UI {

int GarageScreenUI::seletedCarID() const { return SelectedIdOf(CAR_PAGE); }
int GarageScreenUI::seletedTireID() const { return SelectedIdOf(TIRE_PAGE); }
int GarageScreenUI::seletedSkinID() const { return SelectedIdOf(SKIN_PAGE); }
int GarageScreenUI::seletedNeonID() const { return SelectedIdOf(NEON_PAGE); }

GaragePage* GarageScreenUI::Page(int index) const {
    // An index outside the list, negative ones included, gives null, so callers can ask for a page
    // the scene lacks.
    return index >= 0 && index < static_cast<int>(pages.size()) ? pages[static_cast<size_t>(index)].Get() : nullptr;
}

int GarageScreenUI::SelectedIdOf(int page) const {
    const GaragePage* found = Page(page);
    // Without the page the answer is 1, the same id a GaragePage starts with.
    return found ? found->SelectedId() : 1;
}

void GarageScreenUI::InitInternal() {
    UIAnimatedWindowBase::InitInternal();
    if (tabGroup) tabGroup->OnSelectionChange.Subscribe(Action<int>(this, &GarageScreenUI::SetPage));
    if (backButton) backButton->Clicked.Subscribe(Action<>(this, &GarageScreenUI::Finish));
    subscribed = true;
}

void GarageScreenUI::OnDestroy() {
    // Nothing to undo when InitInternal never ran.
    if (!subscribed) return;
    if (tabGroup) tabGroup->OnSelectionChange.Unsubscribe(Action<int>(this, &GarageScreenUI::SetPage));
    if (backButton) backButton->Clicked.Unsubscribe(Action<>(this, &GarageScreenUI::Finish));
}

void GarageScreenUI::Show(std::shared_ptr<UIWindowParameters> parameters) {
    UIAnimatedWindowBase::Show(std::move(parameters));
    finished = false;
    // Stays true through a first showing until the preparation ends, because RebuildAll returns
    // before clearing it; the opening page is then chosen by the routine's own rebuild.
    justOpened = true;
    // The first preparation runs while the window is up; a hide that cut it short lets the next show start it again.
    if (!initialized && !initialization.IsRunning()) initialization = StartCoroutine(InitializationRoutine());
    if (carPreview) carPreview->SetShown(true);
    RebuildAll();
}

void GarageScreenUI::HiddenCallback() {
    UIAnimatedWindowBase::HiddenCallback();
    if (carPreview) carPreview->SetShown(false);
}

Engine::Routine GarageScreenUI::InitializationRoutine() {
    if (carPreview) {
        carPreview->Preload();
        // The lambda holds its own reference, so the wait also ends if the preview goes away while
        // loading.
        const Engine::Ref<GarageCarPreview> preview(carPreview.Get());
        Engine::RoutineAwaiter whileLoading = Engine::While([preview] { return preview && preview->IsSceneLoading(); });
        co_await whileLoading;
    }
    // The order must match the page constants: entry 0 serves CAR_PAGE and entry 3 NEON_PAGE.
    const std::array<void (GarageScreenUI::*)(int), 4> selects{&GarageScreenUI::SelectCar, &GarageScreenUI::SelectTire,
                                                                &GarageScreenUI::SelectSkin, &GarageScreenUI::SelectNeon};
    for (size_t i = 0; i < selects.size(); ++i)
        if (GaragePage* page = Page(static_cast<int>(i))) page->OnSelect = Action<int>(this, selects[i]);
    // Must come before the call below, which would otherwise return at once.
    initialized = true;
    RebuildAll();
}

void GarageScreenUI::RebuildAll() {
    if (!initialized) return;
    for (const Engine::Ref<GaragePage>& page : pages)
        if (page) page->RebuildAll();
    if (tabGroup) tabGroup->SetSelectionIndex(CAR_PAGE);
    if (justOpened) AutoSetPageAndScroll();
    justOpened = false;
}

void GarageScreenUI::AutoSetPageAndScroll() {
    for (int index = CAR_PAGE; index <= NEON_PAGE; ++index) {
        GaragePage* page = Page(index);
        const UnlockedItemData* data = page ? page->ItemData() : nullptr;
        if (!data || !data->AnyRecievedButNotViewed()) continue;
        // Not SetPage, which would reset the selection immediately; here that waits for the scroll
        // to end. With all cars viewed and tire 4 new, the tire page opens, scrolls to 4 for one
        // second, and then the defaults are selected.
        SetPageNoRefresh(index);
        if (page->gridList)
            page->gridList->ScrollToItem(data->RecievedButNotViewedIDs().front(), AutoScrollDuration,
                                         Action<>(this, &GarageScreenUI::ResetToDefaultSelection));
        else
            ResetToDefaultSelection();
        return;
    }
    SetPage(CAR_PAGE);
    GaragePage* cars = Page(CAR_PAGE);
    const PlayerProfile* profile = PlayerProfile::Current();
    // No callback is needed, since SetPage has already restored the defaults.
    if (cars && cars->gridList && profile) cars->gridList->ScrollToItem(profile->SelectedCarID(), AutoScrollDuration, nullptr);
}

void GarageScreenUI::SetPage(int index) {
    SetPageNoRefresh(index);
    ResetToDefaultSelection();
}

void GarageScreenUI::SetPageNoRefresh(int index) {
    if (tabGroup) tabGroup->SetSelectionForced(index);
    // Shows the page at index and hides the others.
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i]) pages[i]->gameObject()->SetActive(static_cast<int>(i) == index);
}

// Covers hidden pages too, so a locked item being previewed on another tab gives way to the
// profile's choice. Each page reports through OnSelect, which brings the preview back in line.
void GarageScreenUI::ResetToDefaultSelection() {
    for (const Engine::Ref<GaragePage>& page : pages)
        if (page) page->SelectDefault();
}

void GarageScreenUI::SelectCar(int carId) {
    if (specPanel) specPanel->SetCar(carId);
    if (!carPreview) return;
    carPreview->SetCar(carId, UpgradeCarHelper::GetCarTierLevelCurrent(carId));
    // The car is set first, then wears what the other three pages have selected.
    carPreview->ApplyTire(seletedTireID());
    carPreview->ApplySkin(seletedSkinID());
    carPreview->ApplyNeon(seletedNeonID());
}

void GarageScreenUI::SelectTire(int tireId) {
    if (carPreview) carPreview->ApplyTire(tireId);
}

void GarageScreenUI::SelectSkin(int skinId) {
    if (carPreview) carPreview->ApplySkin(skinId);
}

void GarageScreenUI::SelectNeon(int neonId) {
    if (carPreview) carPreview->ApplyNeon(neonId);
}

void GarageScreenUI::Finish() {
    // Further presses are ignored until Show clears the flag.
    if (finished) return;
    finished = true;
    PlayerCarActor::ApplyCurrentCarUpgrades();
    if (UIController* controller = The::UIController()) controller->ShowStartScreenUI();
}

} // namespace Tarvo::Velorun::UI
