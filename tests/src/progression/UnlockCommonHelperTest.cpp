/*
 * Exercises how the next item to unlock is chosen, passed over, bought and handed to the player,
 * across cars, tires, skins and neons. Tests write small banks with set sources, priorities and
 * costs, then call the helpers, which weigh that data against what the profile already owns. A
 * lower priority number comes first; ties go to bank order within a kind, and to the order car,
 * tire, skin, neon between kinds. Banks have to be written before they are first used.
 */
#include "src/core/EventManager.h"
#include "src/progression/UnlockCommonHelper.h"
#include "src/progression/UnlockItemTypeExtensions.h"
#include "tests/src/progression/ProgressionFixture.h"

namespace Tarvo::Velorun::Testing {
namespace {

// Integer forms of the unlock channels, as the item builders write them into the bank documents.
constexpr int Shop = 0;
constexpr int Progress = 1;
constexpr int Chest = 2;

class UnlockCommonHelperTest : public ProgressionFixture {
protected:
    // Item 1 owned in every bank; item 2 of each kind is for the Progress channel with the given priority.
    void UseNextPriorities(int car, int tire, int skin, int neon) {
        // This changes only the files. A bank that is already loaded has to be dropped first, as
        // the loop over cases further down does.
        WriteBank("Data/CarsBank", "cars", {CarItem(1, {Tier(2, 2, 2)}), CarItem(2, {Tier(2, 2, 2)}, Progress, car)});
        WriteBank("Data/CarTiresBank", "carTires", {Item(1), Item(2, Progress, tire)});
        WriteBank("Data/CarSkinsBank", "carSkins", {Item(1), Item(2, Progress, skin)});
        WriteBank("Data/CarNeonsBank", "carNeons", {Item(1), Item(2, Progress, neon)});
    }
};

TEST_F(UnlockCommonHelperTest, TheNextItemOfAKindIsTheLowestPriorityAndTiesKeepBankOrder) {
    // Item 1 is owned, so its priority 5 plays no part. Items 3 and 2 tie at 2 and the bank lists
    // 3 first. Item 4 has the lowest number, 0, but belongs to Chest and does not count for
    // Progress.
    WriteBank("Data/CarTiresBank", "carTires", {Item(1, Progress, 5), Item(3, Progress, 2), Item(2, Progress, 2), Item(4, Chest, 0)});
    int priority = 0;
    EXPECT_EQ(UnlockItemTypeExtensions::GetMaxPrioritizedNotUnlockedUnlockableId(EUnlockableItemType::Tire, UnlockSource::Progress, priority), 3);
    EXPECT_EQ(priority, 2);
    // Without a channel, locked items from all channels are listed in bank order, not sorted by id
    // or priority.
    EXPECT_EQ(UnlockItemTypeExtensions::GetAllLockedItemIds(EUnlockableItemType::Tire), (std::vector<int>{3, 2, 4}));
    EXPECT_EQ(UnlockItemTypeExtensions::GetAllLockedItemIds(EUnlockableItemType::Tire, UnlockSource::Chest), std::vector<int>{4});
    EXPECT_EQ(UnlockItemTypeExtensions::GetAllUnlockedItemIds(EUnlockableItemType::Tire), std::vector<int>{1});
}

TEST_F(UnlockCommonHelperTest, TheKindWithTheLowestNextPriorityIsChosenAndTiesKeepTheEarlierKind) {
    struct Case { int car, tire, skin, neon; EUnlockableItemType kind; };
    // In the first case Skin wins with 1. In the second, car, tire and skin tie at 3 and the
    // earliest kind, Car, is kept. In the third, Neon wins with 0 although it is looked at last.
    const Case cases[] = {{3, 3, 1, 4, EUnlockableItemType::Skin}, {3, 3, 3, 4, EUnlockableItemType::Car},
                          {5, 4, 4, 0, EUnlockableItemType::Neon}, {0, 0, 0, 0, EUnlockableItemType::Car}};
    for (const Case& c : cases) {
        // Loaded documents and singletons are dropped between cases; otherwise a lookup could
        // still answer from the previous case's priorities.
        Engine::Resources::UnloadAll();
        SingletonRegistry::ResetAllForTests();
        PlayerProfile::CreateNew();
        UseNextPriorities(c.car, c.tire, c.skin, c.neon);
        int id = 0;
        EXPECT_EQ(UnlockCommonHelper::GetNextUnlockableTypeByPriority(UnlockSource::Progress, id), c.kind)
            << c.car << " " << c.tire << " " << c.skin << " " << c.neon;
        EXPECT_EQ(id, 2);
    }
    // These lines come from the last case, where all priorities are 0. The search starts from a
    // placeholder with id -100, kind Skin and priority -1, which Car replaces. Tire then only
    // equals Car's 0 and is skipped.
    EXPECT_TRUE(log->Contains("<color=green>SELECTED</color> Item [2](Car) - 0. Current [-100](Skin) - -1"));
    EXPECT_TRUE(log->Contains("<color=red>SKIPPED</color> Item [2](Tire) - 0. Current [2](Car) - 0"));
}

TEST_F(UnlockCommonHelperTest, NothingLeftForAChannelYieldsSkinAndNoItem) {
    UseNextPriorities(1, 1, 1, 1);
    int id = 0;
    EXPECT_FALSE(UnlockCommonHelper::AnyUnlockable(UnlockSource::Chest));
    // With no candidate the placeholder comes back unchanged, so callers have to look at the id:
    // Skin alone does not mean that a skin was found.
    EXPECT_EQ(UnlockCommonHelper::GetNextUnlockableTypeByPriority(UnlockSource::Chest, id), EUnlockableItemType::Skin);
    EXPECT_EQ(id, -100);
}

TEST_F(UnlockCommonHelperTest, PassingAnItemOverSendsItBehindEveryOtherItem) {
    UseNextPriorities(10, 20, 0, 30);
    // Overwrites the skin bank written just above, before anything has read it. Skin 8 now holds
    // the highest priority of all kinds, 40.
    WriteBank("Data/CarSkinsBank", "carSkins", {Item(1), Item(7, Progress, 3), Item(8, Progress, 40)});
    UnlockCommonHelper::PassOverItem(EUnlockableItemType::Skin, 7);
    // The passed item goes one past the current maximum: 40 + 1 = 41.
    EXPECT_EQ(UnlockItemTypeExtensions::GetEffectiveUnlockPriority(EUnlockableItemType::Skin, 7), 41);
    // False gives the highest priority written in the banks; true also counts the override just
    // stored in the profile.
    EXPECT_EQ(UnlockCommonHelper::GetMaxUnlockPriorityOfUnlockableItems(false), 40);
    EXPECT_EQ(UnlockCommonHelper::GetMaxUnlockPriorityOfUnlockableItems(true), 41);
    int id = 0;
    // Skin 7 would have come first with its own 3. At 41 it falls behind, and car 2 with 10 is
    // next.
    EXPECT_EQ(UnlockCommonHelper::GetNextUnlockableTypeByPriority(UnlockSource::Progress, id), EUnlockableItemType::Car);
    // Passing the same item over again still moves it, because its own 41 is now the maximum: 41 +
    // 1 = 42.
    UnlockCommonHelper::PassOverItem(EUnlockableItemType::Skin, 7);
    EXPECT_EQ(UnlockItemTypeExtensions::GetEffectiveUnlockPriority(EUnlockableItemType::Skin, 7), 42);
}

TEST_F(UnlockCommonHelperTest, UnlockingAnItemOwnsAndSelectsItAndTellsListeners) {
    UseNextPriorities(0, 0, 0, 0);
    std::vector<EUnlockableItemType> received;
    // Kept in a named variable because the same object is needed to unsubscribe.
    const Action<int, EUnlockableItemType, UnlockSource, EItemUnlockCurrencySource> listener(
        [&](int id, EUnlockableItemType type, UnlockSource source, EItemUnlockCurrencySource paid) {
            EXPECT_EQ(id, 2);
            EXPECT_EQ(source, UnlockSource::Progress);
            EXPECT_EQ(paid, EItemUnlockCurrencySource::Ads);
            received.push_back(type);
        });
    EventManager::Instance().ItemReceived.Subscribe(listener);
    UnlockCommonHelper::UnlockItem(EUnlockableItemType::Tire, 2, UnlockSource::Progress, EItemUnlockCurrencySource::Ads);
    // The listener refers to a local vector, so it must be removed before the test ends; a later
    // event would otherwise reach a vector that no longer exists.
    EventManager::Instance().ItemReceived.Unsubscribe(listener);
    EXPECT_EQ(Profile().CarTireDatas().SelectedId(), 2);
    EXPECT_TRUE(Profile().CarTireDatas().IsReceived(2));
    EXPECT_EQ(received, std::vector<EUnlockableItemType>{EUnlockableItemType::Tire});
}

TEST_F(UnlockCommonHelperTest, PurchasesSpendThePriceAndAFreeItemNeedsNoSpending) {
    WriteBank("Data/CarSkinsBank", "carSkins", {Item(1), Item(2, Shop, 0, 150), Item(3, Shop, 0, 0)});
    // The balance is 100 against a price of 150, so the first purchase is refused. Item 3 costs 0
    // and leaves the 100 untouched. Another 50 makes exactly 150, which is enough, and the balance
    // drops to 0.
    Profile().AddCurrency(100, ECurrencyIncomeSource::LevelCompletion);
    EXPECT_FALSE(UnlockCommonHelper::TryPurchaseItem(EUnlockableItemType::Skin, 2, UnlockSource::Shop));
    EXPECT_FALSE(Profile().CarSkinDatas().IsReceived(2));
    EXPECT_TRUE(UnlockCommonHelper::TryPurchaseItem(EUnlockableItemType::Skin, 3, UnlockSource::Shop));
    EXPECT_EQ(Profile().CurrencyAmount(), 100);
    Profile().AddCurrency(50, ECurrencyIncomeSource::LevelCompletion);
    EXPECT_TRUE(UnlockCommonHelper::TryPurchaseItem(EUnlockableItemType::Skin, 2, UnlockSource::Shop));
    EXPECT_EQ(Profile().CurrencyAmount(), 0);
    EXPECT_EQ(Profile().CarSkinDatas().SelectedId(), 2);
    // Id 99 is not in the bank: the purchase fails and nothing is recorded as owned.
    EXPECT_FALSE(UnlockCommonHelper::TryPurchaseItem(EUnlockableItemType::Skin, 99, UnlockSource::Shop));
    EXPECT_FALSE(Profile().CarSkinDatas().IsReceived(99));
}

TEST_F(UnlockCommonHelperTest, TheShopOffersTheFirstTwoLockedShopCars) {
    json cars = json::array({CarItem(1, {Tier(2, 2, 2)})});
    for (int id = 2; id <= 6; ++id) cars.push_back(CarItem(id, {Tier(2, 2, 2)}, Shop));
    // A car from another channel: it stays locked to the end, yet must not count as an offer once
    // cars 2 to 6 are owned.
    cars.push_back(CarItem(7, {Tier(2, 2, 2)}, Chest));
    WriteBank("Data/CarsBank", "cars", cars);
    std::vector<int> offered;
    ASSERT_TRUE(UnlockCommonHelper::AnyLockedCarsForShop(offered));
    // Five shop cars are locked, but only the first two in bank order are offered.
    EXPECT_EQ(offered, (std::vector<int>{2, 3}));
    for (int id = 2; id <= 6; ++id) Profile().CarDatas().Receive(id);
    EXPECT_FALSE(UnlockCommonHelper::AnyLockedCarsForShop(offered));
}

TEST_F(UnlockCommonHelperTest, KindTablesGiveNamesCostsIconsAndOutcomeSources) {
    // The builder covers only the common fields, so the ones specific to skins are added by hand.
    json skin = Item(2, Shop, 0, 120);
    skin["skinName"] = "Ocean";
    skin["icon"] = "Sprites/Ocean";
    skin["iconColor"] = {{"r", 0.5}, {"g", 0.25}, {"b", 1.0}, {"a", 1.0}};
    WriteBank("Data/CarSkinsBank", "carSkins", {Item(1), skin});
    EXPECT_EQ(UnlockItemTypeExtensions::GetItemName(EUnlockableItemType::Skin, 2), "Ocean");
    EXPECT_EQ(UnlockItemTypeExtensions::GetItemName(EUnlockableItemType::Car, 1), "Car1");
    EXPECT_EQ(UnlockItemTypeExtensions::GetItemCost(EUnlockableItemType::Skin, 2), 120);
    Engine::Color color;
    EXPECT_EQ(UnlockItemTypeExtensions::GetItemIcon(EUnlockableItemType::Skin, 2, color), "Sprites/Ocean");
    EXPECT_FLOAT_EQ(color.g, 0.25f);
    // The variable still holds green 0.25 from the skin, so reading 1.0 shows that the car lookup
    // sets the colour as well.
    UnlockItemTypeExtensions::GetItemIcon(EUnlockableItemType::Car, 1, color);
    EXPECT_FLOAT_EQ(color.g, 1.0f);
    struct Case { EUnlockableItemType type; ECurrencyOutcomeSource source; bool cosmetic; };
    // Kind 9 is unknown and follows the same answers as Car: CarUnlock as the source, and not
    // cosmetic.
    for (const Case& c : {Case{EUnlockableItemType::Car, ECurrencyOutcomeSource::CarUnlock, false},
                          Case{EUnlockableItemType::Tire, ECurrencyOutcomeSource::TireUnlock, true},
                          Case{EUnlockableItemType::Skin, ECurrencyOutcomeSource::SkinUnlock, true},
                          Case{EUnlockableItemType::Neon, ECurrencyOutcomeSource::NeonUnlock, true},
                          Case{static_cast<EUnlockableItemType>(9), ECurrencyOutcomeSource::CarUnlock, false}}) {
        EXPECT_EQ(UnlockItemTypeExtensions::GetCurrencyOutcomeSource(c.type), c.source) << ToString(c.type);
        EXPECT_EQ(UnlockItemTypeExtensions::IsCosmetic(c.type), c.cosmetic) << ToString(c.type);
    }
    // An unknown kind is treated differently by these two lookups: the bank lookup returns null,
    // which callers have to check, while the one for owned items throws.
    EXPECT_EQ(UnlockItemTypeExtensions::GetDataBank(static_cast<EUnlockableItemType>(9)), nullptr);
    EXPECT_THROW(UnlockItemTypeExtensions::GetUnlockedItemsData(static_cast<EUnlockableItemType>(9)), std::invalid_argument);
}

} // namespace
} // namespace Tarvo::Velorun::Testing
