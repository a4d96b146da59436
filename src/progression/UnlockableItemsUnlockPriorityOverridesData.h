#pragma once

#include "src/progression/UnlockableItemsTypeUnlockPriorityOverridesData.h"

#include <optional>
#include <vector>

namespace Tarvo::Velorun {

// Per-item overrides of the unlock priority, one entry per item kind once validated.
class UnlockableItemsUnlockPriorityOverridesData {
public:
    std::optional<std::vector<UnlockableItemsTypeUnlockPriorityOverridesData>> unlockPriorityOverridesData;

    template <class F>
    void DescribeFields(F& f) {
        f("unlockPriorityOverridesData", unlockPriorityOverridesData);
    }

    // Null when the kind has no entry.
    UnlockableItemsTypeUnlockPriorityOverridesData* GetUnlockableItemsTypeUnlockPriorityOverridesData(EUnlockableItemType type);
    void AddItemUnlockPriorityOverride(EUnlockableItemType type, int itemID, int priority);
    void InitUnlockPriorityOverridesData();
    // Leaves exactly one entry per item kind, in kind order: the first stored entry of each kind is kept,
    // missing kinds get an empty entry, entries of unknown kinds are dropped.
    void ValidateOnLoad();
};

} // namespace Tarvo::Velorun
