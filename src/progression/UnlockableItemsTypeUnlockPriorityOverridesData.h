/*
 * Holds the replacement priorities of one item kind next to the kind itself, so that a list of
 * these objects can be searched by kind.
 */
#pragma once

#include "src/progression/EUnlockableItemType.h"
#include "src/progression/UnlockableItemUnlockPriorityOverrideData.h"

#include <vector>

namespace Tarvo::Velorun {

// The priority overrides of one item kind.
class UnlockableItemsTypeUnlockPriorityOverridesData {
public:
    EUnlockableItemType m_UnlockableItemType = EUnlockableItemType::Car;
    // Code that fills this directly must keep item ids unique, because lookup and removal both
    // stop at the first match.
    std::vector<UnlockableItemUnlockPriorityOverrideData> itemUnlockPriorityOverrides;

    template <class F>
    void DescribeFields(F& f) {
        f("m_UnlockableItemType", m_UnlockableItemType);
        f("itemUnlockPriorityOverrides", itemUnlockPriorityOverrides);
    }

    EUnlockableItemType UnlockableItemType() const { return m_UnlockableItemType; }
    // Overwrites the item's override or appends one.
    void AddItemUnlockPriorityOverride(int itemID, int priority);
    bool TryGetUnlockPriorityOverride(int itemID, int& priority) const;
    void RemoveItemUnlockPriorityOverride(int itemID);
};

} // namespace Tarvo::Velorun
