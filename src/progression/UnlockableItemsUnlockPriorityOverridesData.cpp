/*
 * Groups the per-kind override lists in an optional vector. Adding uses the same lookup as reading
 * and does not create entries, so an override for a kind without an entry is logged and dropped.
 * InitUnlockPriorityOverridesData or ValidateOnLoad therefore has to run before overrides are
 * added.
 */
#include "src/progression/UnlockableItemsUnlockPriorityOverridesData.h"

#include "engine/core/Debug.h"

#include <algorithm>

namespace Tarvo::Velorun {
namespace {

// Sets the order of entries after initialising and after validating. A kind absent from this list
// loses its stored entry in ValidateOnLoad.
constexpr EUnlockableItemType ItemKinds[] = {EUnlockableItemType::Car, EUnlockableItemType::Tire,
                                             EUnlockableItemType::Skin, EUnlockableItemType::Neon};

UnlockableItemsTypeUnlockPriorityOverridesData EmptyEntry(EUnlockableItemType type) {
    UnlockableItemsTypeUnlockPriorityOverridesData entry;
    entry.m_UnlockableItemType = type;
    return entry;
}

} // namespace

// The pointer leads into the vector, so it must not be kept across a call that rebuilds the
// vector.
UnlockableItemsTypeUnlockPriorityOverridesData*
UnlockableItemsUnlockPriorityOverridesData::GetUnlockableItemsTypeUnlockPriorityOverridesData(EUnlockableItemType type) {
    if (!unlockPriorityOverridesData) return nullptr;
    for (auto& entry : *unlockPriorityOverridesData)
        if (entry.m_UnlockableItemType == type) return &entry;
    return nullptr;
}

void UnlockableItemsUnlockPriorityOverridesData::AddItemUnlockPriorityOverride(EUnlockableItemType type, int itemID,
                                                                               int priority) {
    if (auto* entry = GetUnlockableItemsTypeUnlockPriorityOverridesData(type)) {
        entry->AddItemUnlockPriorityOverride(itemID, priority);
    } else {
        Engine::Debug::LogError("No unlock priority override data for " + ToString(type));
    }
}

void UnlockableItemsUnlockPriorityOverridesData::InitUnlockPriorityOverridesData() {
    // Replaces a vector that is already there, so calling this again discards stored overrides
    // rather than doubling the entries.
    unlockPriorityOverridesData.emplace();
    for (EUnlockableItemType type : ItemKinds) unlockPriorityOverridesData->push_back(EmptyEntry(type));
}

void UnlockableItemsUnlockPriorityOverridesData::ValidateOnLoad() {
    if (!unlockPriorityOverridesData) {
        InitUnlockPriorityOverridesData();
        return;
    }
    // Checked by content, not by count: a repeated kind would leave another kind without an entry.
    std::vector<UnlockableItemsTypeUnlockPriorityOverridesData> validated;
    // Stored entries Skin, Skin, Car become Car, an empty Tire, the first Skin and an empty Neon.
    // They are copied into a separate vector because the lookup still reads the stored one during
    // the loop.
    for (EUnlockableItemType type : ItemKinds) {
        if (auto* stored = GetUnlockableItemsTypeUnlockPriorityOverridesData(type)) {
            validated.push_back(*stored);
        } else {
            Engine::Debug::Log("<size=16>Added new unlock priority override data [" + ToString(type) + "]</size>");
            validated.push_back(EmptyEntry(type));
        }
    }
    unlockPriorityOverridesData = std::move(validated);
}

} // namespace Tarvo::Velorun
