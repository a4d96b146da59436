/*
 * Checks how unlock bars and reward chests choose the next customization item from a bank of tires
 * and a bank of skins. The fixture writes both banks before each test. The bar tests pass a
 * ProgressUnlockGameData through UnlockProgressHelper::ProceedUnlockable and read back its start
 * and next values, while the chest tests complete a level before each
 * UnlockChestHelper::ProceedUnlockable call. Ownership lives in the profile, so receiving an item
 * there changes what the helpers can still offer.
 */
#include "src/progression/MoneyChestReward.h"
#include "src/progression/ProgressionRandom.h"
#include "src/progression/UnlockChestHelper.h"
#include "src/progression/UnlockCommonHelper.h"
#include "src/progression/UnlockItemTypeExtensions.h"
#include "src/progression/UnlockProgressHelper.h"
#include "tests/src/progression/ProgressionFixture.h"

namespace Tarvo::Velorun::Testing {
namespace {

constexpr int Progress = 1;
constexpr int Chest = 2;

class UnlockProgressAndChestTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        // A smaller priority number goes first, across both banks. For Progress that gives skin 2
        // (1), skin 3 (2), tire 2 (5); for Chest it gives tire 3 (1), then skin 4 (4). The tests
        // below rest on this order.
        WriteBank("Data/CarTiresBank", "carTires", {Item(1), Item(2, Progress, 5), Item(3, Chest, 1)});
        WriteBank("Data/CarSkinsBank", "carSkins", {Item(1), Item(2, Progress, 1), Item(3, Progress, 2), Item(4, Chest, 4)});
    }
    void CompleteLevel() { Profile().OnLevelCompleted(0); }
    // Index of the item reward within the list.
    static int ItemPosition(const std::vector<std::shared_ptr<ChestReward>>& rewards) {
        for (size_t i = 0; i < rewards.size(); ++i)
            if (dynamic_cast<CustomizationChestReward*>(rewards[i].get())) return static_cast<int>(i);
        // No test expects -1, so a list without an item reward fails the comparison.
        return -1;
    }
};

TEST_F(UnlockProgressAndChestTest, TheBarFillsByTheStepAndStartsAnewAfterAFullBar) {
    ProgressUnlockGameData bar;
    bar.ItemType = EUnlockableItemType::Car;  // no Progress car: a new kind is chosen
    float start = -1.0f;
    float next = -1.0f;
    struct Step { float start; float next; EUnlockableItemType kind; };
    // Each call adds half a bar, and the call after 1.0 begins at 0 again. The kind stays Skin
    // because its priorities 1 and 2 beat tire 2 at 5.
    const Step steps[] = {{0.0f, 0.5f, EUnlockableItemType::Skin}, {0.5f, 1.0f, EUnlockableItemType::Skin},
                          {0.0f, 0.5f, EUnlockableItemType::Skin}};
    for (const Step& step : steps) {
        ASSERT_TRUE(UnlockProgressHelper::ProceedUnlockable(bar, start, next));
        EXPECT_FLOAT_EQ(start, step.start);
        EXPECT_FLOAT_EQ(next, step.next);
        EXPECT_EQ(bar.ItemType, step.kind);
    }
}

TEST_F(UnlockProgressAndChestTest, ABarWhoseKindRanOutPicksANewKindAndStartsFromZero) {
    ProgressUnlockGameData bar;
    bar.ItemType = EUnlockableItemType::Tire;
    bar.currentProgress = 0.5f;
    // Tire 3 is a Chest item, so owning tire 2 leaves the bar's kind without a Progress item. The
    // stored 0.5 is dropped with the kind: the step runs from 0 to 0.5, not from 0.5 to 1.
    Profile().CarTireDatas().Receive(2);  // granted elsewhere
    float start = 0.0f;
    float next = 0.0f;
    ASSERT_TRUE(UnlockProgressHelper::ProceedUnlockable(bar, start, next));
    EXPECT_EQ(bar.ItemType, EUnlockableItemType::Skin);
    EXPECT_FLOAT_EQ(start, 0.0f);
    EXPECT_FLOAT_EQ(next, 0.5f);
}

TEST_F(UnlockProgressAndChestTest, ADeclinedFullBarMovesOnToTheNextPrioritizedItem) {
    ProgressUnlockGameData bar;
    bar.ItemType = EUnlockableItemType::Skin;
    bar.currentProgress = 1.0f;
    UnlockCommonHelper::PassOverItem(EUnlockableItemType::Skin, 2);
    float start = 0.0f;
    float next = 0.0f;
    ASSERT_TRUE(UnlockProgressHelper::ProceedUnlockable(bar, start, next));
    EXPECT_FLOAT_EQ(start, 0.0f);
    int priority = 0;
    // Id 3 also shows that the kind stayed Skin, since the Progress tire has id 2.
    EXPECT_EQ(UnlockItemTypeExtensions::GetMaxPrioritizedNotUnlockedUnlockableId(bar.ItemType, UnlockSource::Progress, priority), 3);
}

TEST_F(UnlockProgressAndChestTest, WithNothingLeftTheBarStaysAndReportsNothing) {
    for (int id : {2, 3}) Profile().CarSkinDatas().Receive(id);
    Profile().CarTireDatas().Receive(2);
    ProgressUnlockGameData bar;
    bar.ItemType = EUnlockableItemType::Skin;
    bar.currentProgress = 0.5f;
    // Both begin at 1 so that the zeros below must have been written by the call that returned
    // false.
    float start = 1.0f;
    float next = 1.0f;
    EXPECT_FALSE(UnlockProgressHelper::ProceedUnlockable(bar, start, next));
    EXPECT_FLOAT_EQ(start, 0.0f);
    EXPECT_FLOAT_EQ(next, 0.0f);
    EXPECT_FLOAT_EQ(bar.currentProgress, 0.5f);
}

TEST_F(UnlockProgressAndChestTest, ChestsComeAfterLevelsTwoEightAndFourteen) {
    ChestUnlockGameData chest;
    std::vector<int> chestLevels;
    for (int level = 1; level <= 15; ++level) {
        CompleteLevel();
        if (UnlockChestHelper::ProceedUnlockable(chest)) chestLevels.push_back(level);
    }
    EXPECT_EQ(chestLevels, (std::vector<int>{2, 8, 14}));
    EXPECT_EQ(chest.CurrentRewardType, EUnlockableItemType::Tire);  // tire 3 (priority 1) before skin 4
}

TEST_F(UnlockProgressAndChestTest, WithoutChestItemsNoChestComesAndTheCounterKeepsGrowing) {
    Profile().CarTireDatas().Receive(3);
    Profile().CarSkinDatas().Receive(4);
    ChestUnlockGameData chest;
    for (int level = 1; level <= 9; ++level) {
        CompleteLevel();
        EXPECT_FALSE(UnlockChestHelper::ProceedUnlockable(chest)) << level;
    }
    // One count for each of the nine rounds: the counter is not reset at rounds 2 and 8, where a
    // chest would have come if an item were left.
    EXPECT_EQ(chest.SinceLastOpenCounter, 9);
}

TEST_F(UnlockProgressAndChestTest, TheFirstChestShowsTheItemFirst) {
    std::shared_ptr<CustomizationChestReward> item;
    // The item comes back through the last argument as the same object that sits in the list, so
    // the pointers are compared.
    const auto rewards = UnlockChestHelper::GetSortedRewards(false, 3, EUnlockableItemType::Skin, item);
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0], item);
    EXPECT_EQ(item->Type, EUnlockableItemType::Skin);
    EXPECT_EQ(item->ItemID, 4);
    for (size_t i = 1; i < rewards.size(); ++i) {
        const auto* money = dynamic_cast<MoneyChestReward*>(rewards[i].get());
        ASSERT_NE(money, nullptr);
        EXPECT_EQ(money->Amount, 50);
    }
}

TEST_F(UnlockProgressAndChestTest, LaterChestsPutTheItemSecondForDrawsUpToFiftyElseLast) {
    Engine::Random source(2024);
    // Two generators with one seed give the same sequence, so the replica foretells each result.
    // This holds while GetSortedRewards takes exactly one such draw per call; an extra one would
    // shift the two apart.
    Engine::Random replica(2024);
    ProgressionRandom::Set(&source);
    int second = 0;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        std::shared_ptr<CustomizationChestReward> item;
        const int position = ItemPosition(UnlockChestHelper::GetSortedRewards(true, 3, EUnlockableItemType::Tire, item));
        // The bound is inclusive: 50 puts the item at index 1, 51 at index 2. The values 0 to 50
        // are 51 out of 100, hence the share of 0.51 below.
        const int expected = replica.Range(0, 100) <= 50 ? 1 : 2;
        ASSERT_EQ(position, expected) << "draw " << i;
        second += position == 1;
    }
    EXPECT_NEAR(static_cast<double>(second) / draws, 0.51, 0.03);
}

} // namespace
} // namespace Tarvo::Velorun::Testing
