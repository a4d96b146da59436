/*
 * Answers what a player can still unlock from a given source and carries out the unlocking. The
 * queries build on the locked-item lists of UnlockItemTypeExtensions, one item type at a time. A
 * purchase checks the item, takes the currency and then ends in UnlockItem, which grants, selects,
 * announces and saves. PassOverItem changes only the priority that later choices go by, and saves
 * too.
 */
#include "src/progression/UnlockCommonHelper.h"

#include "engine/core/Debug.h"
#include "src/core/EventManager.h"
#include "src/progression/CarBank.h"
#include "src/progression/PlayerProfile.h"
#include "src/progression/UnlockItemTypeExtensions.h"

#include <algorithm>
#include <stdexcept>

namespace Tarvo::Velorun {
namespace {

// Turns a missing profile into an exception, so the methods below can use the reference without
// checking it.
PlayerProfile& Profile() {
    PlayerProfile* profile = PlayerProfile::Current();
    if (!profile) throw std::logic_error("The player profile is not loaded");
    return *profile;
}

// Formats one candidate for the choice log: id 7 with priority 3 reads as [7], the type in round
// brackets, then 3.
std::string ChoiceText(int id, EUnlockableItemType type, int priority) {
    return "[" + std::to_string(id) + "](" + ToString(type) + ") - " + std::to_string(priority);
}

} // namespace

const CarTier* UnlockCommonHelper::GetCarTier(int carId, int tier) { return CarBank::Instance().GetCarTier(carId, tier); }

// Goes from the car id to its upgrade state in the profile, then from the tier stored there to the
// bank's entry.
const CarTier* UnlockCommonHelper::GetCurrentTierOf(int carId) {
    return GetCarTier(carId, Profile().CarUpgradeData().GetCarUpgradeState(carId).CarTier());
}

const CarTier* UnlockCommonHelper::GetCarTierCurrent() { return GetCurrentTierOf(Profile().SelectedCarID()); }

bool UnlockCommonHelper::IsAnyNotReceivedUnlockableOfType(EUnlockableItemType type, UnlockSource source) {
    return !UnlockItemTypeExtensions::GetAllLockedItemIds(type, source).empty();
}

bool UnlockCommonHelper::AnyUnlockableCar(UnlockSource source) {
    return IsAnyNotReceivedUnlockableOfType(EUnlockableItemType::Car, source);
}
bool UnlockCommonHelper::AnyUnlockableTire(UnlockSource source) {
    return IsAnyNotReceivedUnlockableOfType(EUnlockableItemType::Tire, source);
}
bool UnlockCommonHelper::AnyUnlockableSkin(UnlockSource source) {
    return IsAnyNotReceivedUnlockableOfType(EUnlockableItemType::Skin, source);
}
bool UnlockCommonHelper::AnyUnlockableNeon(UnlockSource source) {
    return IsAnyNotReceivedUnlockableOfType(EUnlockableItemType::Neon, source);
}

// Stops at the first type that has a locked item, so the later lists are not built.
bool UnlockCommonHelper::AnyUnlockable(UnlockSource source) {
    return AnyUnlockableCar(source) || AnyUnlockableTire(source) || AnyUnlockableSkin(source) || AnyUnlockableNeon(source);
}

bool UnlockCommonHelper::AnyLockedCarsForShop(std::vector<int>& carIds) {
    carIds = UnlockItemTypeExtensions::GetAllLockedItemIds(EUnlockableItemType::Car, UnlockSource::Shop);
    // Keeps the first two ids in the order the lookup returned them; a shorter list is left as it
    // is.
    if (carIds.size() > 2) carIds.resize(2);
    return !carIds.empty();
}

// Takes the best candidate of each type and keeps the one with the lowest priority number.
// Priorities of 5, 3 and 3, in visiting order, select the second: 3 beats 5, and the later 3 is
// not below it. With nothing locked it returns Skin and leaves selectedItemId at NoItemId, so
// callers should check the id or ask AnyUnlockable first.
EUnlockableItemType UnlockCommonHelper::GetNextUnlockableTypeByPriority(UnlockSource source, int& selectedItemId) {
    selectedItemId = NoItemId;
    EUnlockableItemType chosen = EUnlockableItemType::Skin;
    // A negative value means nothing is chosen yet, so the first candidate is taken whatever its
    // priority; this relies on real priorities being 0 or more.
    int best = -1;
    for (EUnlockableItemType type : UnlockItemTypeExtensions::AllTypes()) {
        // A type with nothing locked has no id to offer and must not take part in the comparison.
        if (!IsAnyNotReceivedUnlockableOfType(type, source)) continue;
        int priority = 0;
        const int id = UnlockItemTypeExtensions::GetMaxPrioritizedNotUnlockedUnlockableId(type, source, priority);
        // Built before the choice changes, so the log shows the candidate next to the one it was
        // compared with.
        const std::string line = "Item " + ChoiceText(id, type, priority) + ". Current " + ChoiceText(selectedItemId, chosen, best);
        if (best < 0 || priority < best) {
            Engine::Debug::Log("<color=green>SELECTED</color> " + line);
            selectedItemId = id;
            chosen = type;
            best = priority;
        } else {
            Engine::Debug::Log("<color=red>SKIPPED</color> " + line);
        }
    }
    return chosen;
}

int UnlockCommonHelper::GetMaxUnlockPriorityOfUnlockableItems(bool withOverrides) {
    // The result is never below 0, even when no type reports a priority.
    int best = 0;
    for (EUnlockableItemType type : UnlockItemTypeExtensions::AllTypes())
        best = std::max(best, UnlockItemTypeExtensions::GetItemsMaxUnlockPriority(type, withOverrides));
    return best;
}

void UnlockCommonHelper::PassOverItem(EUnlockableItemType type, int itemId) {
    // Overrides count towards the maximum, so passed-over items line up behind one another: with a
    // highest priority of 12 the first gets 13 and the next 14. The type choice prefers low
    // numbers, so a higher one puts the item back.
    const int priority = GetMaxUnlockPriorityOfUnlockableItems(true) + 1;
    Profile().UnlockableItemsUnlockPriorityOverridesData().AddItemUnlockPriorityOverride(type, itemId, priority);
    Profile().Save();
}

bool UnlockCommonHelper::TryPurchaseItem(EUnlockableItemType type, int id, UnlockSource unlockSource) {
    const IDataBank* bank = UnlockItemTypeExtensions::GetDataBank(type);
    // Checked before any payment, so an id the bank does not know costs nothing.
    if (!bank || !bank->GetItem(id)) return false;
    const int cost = UnlockItemTypeExtensions::GetItemCost(type, id);
    // An item with a cost of 0 or less skips the payment. If the currency cannot be spent, the
    // method returns before anything is granted.
    if (cost > 0 && !Profile().SpendCurrency(cost, UnlockItemTypeExtensions::GetCurrencyOutcomeSource(type))) return false;
    UnlockItem(type, id, unlockSource, EItemUnlockCurrencySource::SofCurrency);
    return true;
}

void UnlockCommonHelper::UnlockItem(EUnlockableItemType type, int id, UnlockSource unlockSource,
                                    EItemUnlockCurrencySource itemReceivingSource) {
    UnlockedItemData& owned = UnlockItemTypeExtensions::GetUnlockedItemsData(type);
    // The item is received before it is selected, since the selected item has to be an owned one.
    // Listeners are told after both steps, so they find it in the profile, and the save comes
    // last.
    owned.Receive(id);
    owned.TrySelect(id);
    EventManager::Instance().ItemReceived.Invoke(id, type, unlockSource, itemReceivingSource);
    Profile().Save();
}

} // namespace Tarvo::Velorun
