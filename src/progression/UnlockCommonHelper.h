#pragma once

#include "src/progression/EItemUnlockCurrencySource.h"
#include "src/progression/EUnlockableItemType.h"
#include "src/progression/UnlockSource.h"

#include <vector>

namespace Tarvo::Velorun {

class CarTier;

// Unlock operations across the four item kinds.
class UnlockCommonHelper {
public:
    static constexpr int NoItemId = -100;

    // Null when the car or tier is missing (logged).
    static const CarTier* GetCarTier(int carId, int tier);
    static const CarTier* GetCurrentTierOf(int carId);
    static const CarTier* GetCarTierCurrent();

    static bool IsAnyNotReceivedUnlockableOfType(EUnlockableItemType type, UnlockSource source);
    static bool AnyUnlockableCar(UnlockSource source);
    static bool AnyUnlockableTire(UnlockSource source);
    static bool AnyUnlockableSkin(UnlockSource source);
    static bool AnyUnlockableNeon(UnlockSource source);
    static bool AnyUnlockable(UnlockSource source);
    // The first two locked shop cars in bank order.
    static bool AnyLockedCarsForShop(std::vector<int>& carIds);

    // The kind whose next item for the channel unlocks first; ties keep the earlier kind. Nothing left:
    // Skin with NoItemId.
    static EUnlockableItemType GetNextUnlockableTypeByPriority(UnlockSource source, int& selectedItemId);
    static int GetMaxUnlockPriorityOfUnlockableItems(bool withOverrides);
    // Sends the item behind every other item of every kind, as when the player passes it over. Saves.
    static void PassOverItem(EUnlockableItemType type, int itemId);

    // A price of 0 or less needs no spending.
    static bool TryPurchaseItem(EUnlockableItemType type, int id, UnlockSource unlockSource);
    static void UnlockItem(EUnlockableItemType type, int id, UnlockSource unlockSource,
                           EItemUnlockCurrencySource itemReceivingSource);
};

} // namespace Tarvo::Velorun
