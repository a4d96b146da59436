/*
 * Advances the unlock bar after a race and shows the item it is filling toward. If the bar has
 * nothing to advance, or no profile is loaded, control goes straight to the chest step, which is
 * also where the screen's finish callback leads. Watching ads unlocks the item; skipping an
 * unlocked one passes it over.
 */
#include "src/flow/Level.h"

#include "src/flow/ScreenChange.h"
#include "src/progression/PlayerProfile.h"
#include "src/progression/UnlockCommonHelper.h"
#include "src/progression/UnlockItemTypeExtensions.h"
#include "src/progression/UnlockProgressHelper.h"
#include "src/progression/UnlockSource.h"
#include "src/screens/UnlockProgressScreenUI.h"

namespace Tarvo::Velorun {

void Level::ShowProgressUnlockUI() {
    PlayerProfile* profile = PlayerProfile::Current();
    float startProgress = 0.0f;
    float finishProgress = 0.0f;
    // The null test must stay first, since the call dereferences the profile. The call also fills
    // the two progress values that the screen animates between. When it returns false nothing is
    // saved here, but the chest step that follows saves the same profile.
    if (!profile || !UnlockProgressHelper::ProceedUnlockable(profile->UnlockProgress(), startProgress, finishProgress)) {
        TryShowChestUnlockUI();
        return;
    }
    // Kept in the member because OnProgressItemAdsWatched is handed only an item id and needs the
    // type as well.
    progressItemType = profile->UnlockProgress().ItemType;
    int priority = 0;
    const int itemId = UnlockItemTypeExtensions::GetMaxPrioritizedNotUnlockedUnlockableId(progressItemType, UnlockSource::Progress, priority);
    profile->Save();

    auto parameters = std::make_shared<UI::UnlockProgressScreenUI::Parameters>();
    parameters->itemType = progressItemType;
    parameters->itemId = itemId;
    parameters->startProgress = startProgress;
    parameters->finishProgress = finishProgress;
    parameters->AdsWatched = Later(&Level::OnProgressItemAdsWatched);
    parameters->unlockedItemWasSkipped = Later(&Level::OnUnlockedCosmeticItemWasSkipped);
    parameters->finish = Later(&Level::TryShowChestUnlockUI);
    Flow::ChangeScreen<UI::UnlockProgressScreenUI>(std::move(parameters));
}

void Level::OnProgressItemAdsWatched(int itemId) {
    UnlockCommonHelper::UnlockItem(progressItemType, itemId, UnlockSource::Progress, EItemUnlockCurrencySource::Ads);
}

void Level::OnUnlockedCosmeticItemWasSkipped(EUnlockableItemType itemType, int itemID) {
    UnlockCommonHelper::PassOverItem(itemType, itemID);
}

} // namespace Tarvo::Velorun
