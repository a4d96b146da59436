/*
 * Ties a grid of items to the profile's record of one category. A tap arrives from the grid in
 * SelectItem, and a changed id goes on to SelectItemForced, which updates the grid, the record and
 * the saved profile, then tells OnSelect. The marks on the items are derived from the record by
 * RefreshStatus, so they are redrawn after the record changes.
 */
#include "src/screens/GaragePage.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "src/widgets/FallbackSprite.h"
#include "src/progression/PlayerProfile.h"
#include "src/progression/RewardsAndProgressionGameParameters.h"
#include "src/progression/UnlockedItemData.h"
#include "src/screens/GarageGridList.h"
#include "src/screens/GarageItem.h"

namespace Tarvo::Velorun::UI {

void GaragePage::RebuildAll() {
    if (!gridList) return;
    gridList->DeleteAllItems();
    // Set before the items are spawned, so a tap on a new item already has somewhere to go.
    gridList->clickCallback = Action<int>(this, &GaragePage::SelectItem);
    SpawnAllItems();
    RefreshAll();
    SelectItem(selectedId);
    // Once the layout has placed the new items.
    StartCoroutine(RefreshFadeLater());
}

// A page shown again may hold a grid rebuilt while it was away.
void GaragePage::OnEnable() { StartCoroutine(RefreshFadeLater()); }

Engine::Routine GaragePage::RefreshFadeLater() {
    co_await Engine::SecondsRealtime(FadeRefreshDelay);
    // Tested after the wait, since the grid may have gone in the meantime.
    if (gridList) gridList->RefreshFade();
}

void GaragePage::RefreshAll() { RefreshStatusAll(); }

void GaragePage::RefreshStatusAll() {
    if (!gridList) return;
    // A copy: marking never changes the list, but the ids are read before any item can go.
    for (const Engine::Ref<GarageItem>& item : std::vector(gridList->SpawnedItems))
        if (item) RefreshStatus(item->ItemID());
}

void GaragePage::RefreshStatus(int id) {
    GarageItem* item = gridList ? gridList->FindItem(id) : nullptr;
    const UnlockedItemData* data = ItemData();
    if (!item || !data) return;
    // With item 5 received but 3 selected in the record, 5 is neither applied nor locked, and is
    // new until viewed.
    const bool received = data->IsReceived(id);
    item->SetIsSelected(selectedId == id);
    item->SetIsApplied(received && data->selectedId == id);
    item->SetIsLocked(!received);
    item->SetIsNew(received && !data->IsViewed(id));
}

void GaragePage::SelectDefault() {
    // The forced path reports to OnSelect even when this id is already selected here.
    if (const UnlockedItemData* data = ItemData()) SelectItemForced(data->selectedId);
}

void GaragePage::SelectItem(int id) {
    if (id != selectedId) SelectItemForced(id);
}

void GaragePage::SelectItemForced(int id) {
    selectedId = id;
    if (gridList) {
        gridList->SelectItem(id);
        gridList->RemoveNewFromItem(id);
    }
    if (UnlockedItemData* data = ItemData()) {
        // A locked item shows as selected; the profile keeps what it had.
        data->TrySelect(id);
        data->View(id);
        if (PlayerProfile* profile = PlayerProfile::Current()) profile->Save();
    }
    // After TrySelect and View, so the applied and new marks show the updated record.
    RefreshStatusAll();
    if (OnSelect) OnSelect(id);
}

void GaragePage::FakeSelection(int id) {
    if (gridList) gridList->SelectItemFake(id);
}

void GaragePage::SpawnListedItem(int id, const std::string& icon, Engine::Color iconColor, const char* fallbackSprite) {
    if (!gridList) return;
    const UnlockedItemData* data = ItemData();
    const bool listsEverything = RewardsAndProgressionGameParameters::InstanceData().CanUnlockInGarage;
    // Without a record nothing counts as owned, so only the list-everything setting lets items
    // through.
    if (!listsEverything && !(data && data->IsReceived(id))) return;
    GarageItem* item = gridList->SpawnItemWithId(id);
    if (!item) return;
    item->SetIcon(FallbackSprite::Load(icon, fallbackSprite, "Icon of item " + std::to_string(id)));
    item->SetIconColor(iconColor);
}

} // namespace Tarvo::Velorun::UI
