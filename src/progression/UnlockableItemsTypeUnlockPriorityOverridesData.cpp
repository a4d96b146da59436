/*
 * Keeps the overrides in an unsorted list that is searched from the front, and overwrites a match
 * on adding, so these methods never create a second entry for an item.
 */
#include "src/progression/UnlockableItemsTypeUnlockPriorityOverridesData.h"

#include <algorithm>

namespace Tarvo::Velorun {

void UnlockableItemsTypeUnlockPriorityOverridesData::AddItemUnlockPriorityOverride(int itemID, int priority) {
    for (auto& entry : itemUnlockPriorityOverrides) {
        if (entry.m_ItemID == itemID) {
            entry.unlockPriorityOverride = priority;
            return;
        }
    }
    itemUnlockPriorityOverrides.push_back({itemID, priority});
}

// A miss also writes priority, as 0, so only the return value tells a stored override of 0 from no
// override.
bool UnlockableItemsTypeUnlockPriorityOverridesData::TryGetUnlockPriorityOverride(int itemID, int& priority) const {
    for (const auto& entry : itemUnlockPriorityOverrides) {
        if (entry.m_ItemID == itemID) {
            priority = entry.unlockPriorityOverride;
            return true;
        }
    }
    priority = 0;
    return false;
}

void UnlockableItemsTypeUnlockPriorityOverridesData::RemoveItemUnlockPriorityOverride(int itemID) {
    auto found = std::find_if(itemUnlockPriorityOverrides.begin(), itemUnlockPriorityOverrides.end(),
                              [itemID](const auto& entry) { return entry.m_ItemID == itemID; });
    // Erasing end() is undefined, hence the check; removing an item without an override does
    // nothing.
    if (found != itemUnlockPriorityOverrides.end()) itemUnlockPriorityOverrides.erase(found);
}

} // namespace Tarvo::Velorun
