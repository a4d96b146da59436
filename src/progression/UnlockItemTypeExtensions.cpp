/*
 * Answers questions about one item kind by joining two sources: the kind's bank, which lists what
 * exists, and the current profile, which knows what is owned and which priorities are overridden.
 * Ownership lists walk the bank and ask the profile about each id, so results come out in bank
 * order. Priority lookups try the profile's override first and the bank value second, and the
 * choice of the next unlock builds on both steps. Calls that read ownership, selection or
 * overrides need a loaded profile.
 */
#include "src/progression/UnlockItemTypeExtensions.h"

#include "src/progression/CarBank.h"
#include "src/progression/CarNeonsBank.h"
#include "src/progression/CarSkinsBank.h"
#include "src/progression/CarTiresBank.h"
#include "src/progression/PlayerProfile.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace Tarvo::Velorun {
namespace {

// Turns a missing profile into std::logic_error, so the callers below can use the reference
// without a null check.
PlayerProfile& Profile() {
    PlayerProfile* profile = PlayerProfile::Current();
    if (!profile) throw std::logic_error("The player profile is not loaded");
    return *profile;
}

[[noreturn]] void UnknownType(EUnlockableItemType type) {
    throw std::invalid_argument("Unknown unlockable item type " + ToString(type));
}

// Throwing form of GetDataBank: a kind without a bank raises std::invalid_argument instead of
// handing back null.
const IDataBank& BankOf(EUnlockableItemType type) {
    const IDataBank* bank = UnlockItemTypeExtensions::GetDataBank(type);
    if (!bank) UnknownType(type);
    return *bank;
}

// The dynamic_cast gives null both for a null item and for an item that is not cosmetic, so one
// null check in the callers covers both cases.
const UnlockableCosmeticItem* CosmeticOf(EUnlockableItemType type, int itemId) {
    return dynamic_cast<const UnlockableCosmeticItem*>(BankOf(type).GetItem(itemId));
}

} // namespace

std::array<EUnlockableItemType, 4> UnlockItemTypeExtensions::AllTypes() {
    return {EUnlockableItemType::Car, EUnlockableItemType::Tire, EUnlockableItemType::Skin, EUnlockableItemType::Neon};
}

bool UnlockItemTypeExtensions::IsCosmetic(EUnlockableItemType type) {
    return type == EUnlockableItemType::Tire || type == EUnlockableItemType::Skin || type == EUnlockableItemType::Neon;
}

const IDataBank* UnlockItemTypeExtensions::GetDataBank(EUnlockableItemType type) {
    switch (type) {
    case EUnlockableItemType::Car: return &CarBank::Instance();
    case EUnlockableItemType::Tire: return &CarTiresBank::Instance();
    case EUnlockableItemType::Skin: return &CarSkinsBank::Instance();
    case EUnlockableItemType::Neon: return &CarNeonsBank::Instance();
    }
    return nullptr;
}

UnlockedItemData& UnlockItemTypeExtensions::GetUnlockedItemsData(EUnlockableItemType type) {
    switch (type) {
    case EUnlockableItemType::Car: return Profile().CarDatas();
    case EUnlockableItemType::Tire: return Profile().CarTireDatas();
    case EUnlockableItemType::Skin: return Profile().CarSkinDatas();
    case EUnlockableItemType::Neon: return Profile().CarNeonDatas();
    }
    // UnknownType is [[noreturn]], so this path needs no reference to give back.
    UnknownType(type);
}

int UnlockItemTypeExtensions::GetSelectedItemId(EUnlockableItemType type) { return GetUnlockedItemsData(type).SelectedId(); }

// Null when the profile has no entry for the kind, so callers must check before use.
UnlockableItemsTypeUnlockPriorityOverridesData* UnlockItemTypeExtensions::GetItemsUnlockPriorityOverridesData(EUnlockableItemType type) {
    return Profile().UnlockableItemsUnlockPriorityOverridesData().GetUnlockableItemsTypeUnlockPriorityOverridesData(type);
}

std::vector<int> UnlockItemTypeExtensions::GetAllUnlockedItemIds(EUnlockableItemType type) {
    const UnlockedItemData& owned = GetUnlockedItemsData(type);
    std::vector<int> ids;
    // Walks the bank rather than the received list, so an owned id that the bank does not list is
    // left out.
    for (const IDataBankItem* item : BankOf(type).Items())
        if (owned.IsReceived(item->ID())) ids.push_back(item->ID());
    return ids;
}

std::vector<int> UnlockItemTypeExtensions::GetAllLockedItemIds(EUnlockableItemType type) {
    const UnlockedItemData& owned = GetUnlockedItemsData(type);
    std::vector<int> ids;
    for (const IDataBankItem* item : BankOf(type).Items())
        if (!owned.IsReceived(item->ID())) ids.push_back(item->ID());
    return ids;
}

std::vector<int> UnlockItemTypeExtensions::GetAllLockedItemIds(EUnlockableItemType type, UnlockSource source) {
    const UnlockedItemData& owned = GetUnlockedItemsData(type);
    std::vector<int> ids;
    for (const IDataBankItem* item : BankOf(type).Items())
        if (!owned.IsReceived(item->ID()) && item->UnlockSource() == source) ids.push_back(item->ID());
    return ids;
}

// An override counts even when it is 0 or negative, because the lookup reports success apart from
// the value. An id that neither source knows gets 0.
int UnlockItemTypeExtensions::GetEffectiveUnlockPriority(EUnlockableItemType type, int itemId) {
    int priority = 0;
    if (const auto* overrides = GetItemsUnlockPriorityOverridesData(type))
        if (overrides->TryGetUnlockPriorityOverride(itemId, priority)) return priority;
    const IDataBankItem* item = BankOf(type).GetItem(itemId);
    return item ? item->UnlockPriority() : 0;
}

// The lowest number wins. With locked ids 4, 7 and 9 at priorities 5, 2 and 2 the result is 7 with
// priority 2: 7 beats 4, and 9 cannot beat 7 because the comparison is strict. With no candidate,
// priority is 0 beside the -100.
int UnlockItemTypeExtensions::GetMaxPrioritizedNotUnlockedUnlockableId(EUnlockableItemType type, UnlockSource source,
                                                                       int& priority) {
    int chosen = -100;
    priority = 0;
    // The first candidate of the lowest priority is what a stable ascending sort would put first.
    for (int id : GetAllLockedItemIds(type, source)) {
        const int candidate = GetEffectiveUnlockPriority(type, id);
        // The -100 test lets the first candidate in whatever its priority; without it the starting
        // 0 would shut out positive priorities.
        if (chosen == -100 || candidate < priority) {
            chosen = id;
            priority = candidate;
        }
    }
    return chosen;
}

int UnlockItemTypeExtensions::GetItemsMaxUnlockPriority(EUnlockableItemType type, bool withOverrides) {
    const auto items = BankOf(type).Items();
    if (items.empty()) return 0;
    // Starting from INT_MIN lets a bank with only negative priorities return its true maximum. The
    // empty bank has already returned, so this start value is always replaced by an item's
    // priority.
    int best = INT_MIN;
    for (const IDataBankItem* item : items)
        best = std::max(best, withOverrides ? GetEffectiveUnlockPriority(type, item->ID()) : item->UnlockPriority());
    return best;
}

std::string UnlockItemTypeExtensions::GetItemIcon(EUnlockableItemType type, int itemId, Engine::Color& color) {
    // Set before the lookups, so cars and unknown items leave with white and only a found cosmetic
    // item changes it.
    color = Engine::Color::white();
    if (type == EUnlockableItemType::Car) {
        const Car* car = CarBank::Instance().GetItemT(itemId);
        // A car shows the icon of its base tier, so the tier count is checked before that tier is
        // read.
        return car && car->TierCount() > 0 ? car->BaseTier().icon : std::string();
    }
    const UnlockableCosmeticItem* item = CosmeticOf(type, itemId);
    if (!item) return {};
    color = item->iconColor.ToColor();
    return item->icon;
}

std::string UnlockItemTypeExtensions::GetItemName(EUnlockableItemType type, int itemId) {
    if (type == EUnlockableItemType::Car) {
        const Car* car = CarBank::Instance().GetItemT(itemId);
        return car ? car->carName : std::string();
    }
    const UnlockableCosmeticItem* item = CosmeticOf(type, itemId);
    return item ? item->Name() : std::string();
}

int UnlockItemTypeExtensions::GetItemCost(EUnlockableItemType type, int itemId) {
    if (type == EUnlockableItemType::Car) {
        const Car* car = CarBank::Instance().GetItemT(itemId);
        return car ? car->cost : 0;
    }
    const UnlockableCosmeticItem* item = CosmeticOf(type, itemId);
    return item ? item->cost : 0;
}

ECurrencyOutcomeSource UnlockItemTypeExtensions::GetCurrencyOutcomeSource(EUnlockableItemType type) {
    switch (type) {
    case EUnlockableItemType::Car: return ECurrencyOutcomeSource::CarUnlock;
    case EUnlockableItemType::Tire: return ECurrencyOutcomeSource::TireUnlock;
    case EUnlockableItemType::Skin: return ECurrencyOutcomeSource::SkinUnlock;
    case EUnlockableItemType::Neon: return ECurrencyOutcomeSource::NeonUnlock;
    }
    return ECurrencyOutcomeSource::CarUnlock;
}

} // namespace Tarvo::Velorun
