#pragma once

#include "engine/math/Color.h"
#include "src/progression/ECurrencyOutcomeSource.h"
#include "src/progression/EUnlockableItemType.h"
#include "src/progression/UnlockSource.h"

#include <array>
#include <string>
#include <vector>

namespace Tarvo::Velorun {

class IDataBank;
class UnlockedItemData;
class UnlockableItemsTypeUnlockPriorityOverridesData;

// Per-kind operations over the catalogue banks and the current profile. A kind outside the four has no
// bank (GetDataBank yields null) and is an argument error (std::invalid_argument) elsewhere.
class UnlockItemTypeExtensions {
public:
    static std::array<EUnlockableItemType, 4> AllTypes();
    static bool IsCosmetic(EUnlockableItemType type);
    static const IDataBank* GetDataBank(EUnlockableItemType type);
    static UnlockedItemData& GetUnlockedItemsData(EUnlockableItemType type);
    static int GetSelectedItemId(EUnlockableItemType type);
    static UnlockableItemsTypeUnlockPriorityOverridesData* GetItemsUnlockPriorityOverridesData(EUnlockableItemType type);

    static std::vector<int> GetAllUnlockedItemIds(EUnlockableItemType type);
    static std::vector<int> GetAllLockedItemIds(EUnlockableItemType type);
    static std::vector<int> GetAllLockedItemIds(EUnlockableItemType type, UnlockSource source);
    // The override stored for the item, else its catalogue priority.
    static int GetEffectiveUnlockPriority(EUnlockableItemType type, int itemId);
    // The locked item of the kind for the channel that unlocks first (ties keep bank order); callers make
    // sure there is one, else -100.
    static int GetMaxPrioritizedNotUnlockedUnlockableId(EUnlockableItemType type, UnlockSource source, int& priority);
    // Over every item of the kind, owned or not; 0 for an empty bank.
    static int GetItemsMaxUnlockPriority(EUnlockableItemType type, bool withOverrides);

    // Sprite resource path; empty (logged) for an unknown item.
    static std::string GetItemIcon(EUnlockableItemType type, int itemId, Engine::Color& color);
    static std::string GetItemName(EUnlockableItemType type, int itemId);
    // 0 for an unknown item (logged).
    static int GetItemCost(EUnlockableItemType type, int itemId);
    static ECurrencyOutcomeSource GetCurrencyOutcomeSource(EUnlockableItemType type);
};

} // namespace Tarvo::Velorun
