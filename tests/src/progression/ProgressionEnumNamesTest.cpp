/*
 * Pins the text ToString returns for seven progression enums, together with the numbers behind
 * their members. The tests hand tables of number and name pairs to ExpectNames, which casts the
 * number to the enum and compares the text. Since the rows start from plain integers, renumbering
 * a member fails here even when its name stays the same. A number without a member is expected to
 * come back as its own decimal digits.
 */
#include "src/progression/ECurrencyIncomeSource.h"
#include "src/progression/ECurrencyOutcomeSource.h"
#include "src/progression/EExperienceIncomeSource.h"
#include "src/progression/EItemUnlockCurrencySource.h"
#include "src/progression/EUnlockableItemType.h"
#include "src/progression/Spec.h"
#include "src/progression/UnlockSource.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Tarvo::Velorun {
namespace {

// Every member with its stored value and its name; the last row of each table is a value outside.
template <class E>
void ExpectNames(const std::vector<std::pair<int, std::string>>& rows) {
    // The cast lets a row hold a number that has no member. The streamed value tells which row
    // failed, as all rows share this one check.
    for (const auto& [value, name] : rows) EXPECT_EQ(ToString(static_cast<E>(value)), name) << value;
}

TEST(ProgressionEnumNames, UnlockableItemType) {
    ExpectNames<EUnlockableItemType>({{0, "Car"}, {1, "Tire"}, {2, "Skin"}, {3, "Neon"}, {4, "4"}});
}

TEST(ProgressionEnumNames, UnlockSource) {
    // The outside value is below the range here, so the fallback text has to keep the sign.
    ExpectNames<UnlockSource>({{0, "Shop"}, {1, "Progress"}, {2, "Chest"}, {3, "CarsOfferScreen"}, {-1, "-1"}});
}

TEST(ProgressionEnumNames, ItemUnlockCurrencySource) {
    // The members start at 1, which makes 0 the outside value: it prints as "0" and not as "Free".
    ExpectNames<EItemUnlockCurrencySource>({{1, "Free"}, {2, "Ads"}, {3, "SofCurrency"}, {4, "HardCurrency"}, {0, "0"}});
}

TEST(ProgressionEnumNames, Spec) {
    ExpectNames<Spec>({{0, "Handling"}, {1, "TopSpeed"}, {2, "Acceleration"}, {3, "3"}});
}

TEST(ProgressionEnumNames, CurrencyIncomeSource) {
    ExpectNames<ECurrencyIncomeSource>({{0, "Undefined"},
                                        {1, "LevelCompletion"},
                                        {2, "BossLevelWin"},
                                        {3, "LevelCompletionRewardedAdBonus"},
                                        {4, "UpgradeScreenRewarded"},
                                        {5, "Chest"},
                                        {6, "ShopScreenRewarded"},
                                        {7, "7"}});
}

TEST(ProgressionEnumNames, CurrencyOutcomeSource) {
    ExpectNames<ECurrencyOutcomeSource>({{0, "Undefined"},
                                         {1, "CarUpgrade"},
                                         {2, "CarUnlock"},
                                         {3, "TireUnlock"},
                                         {4, "SkinUnlock"},
                                         {5, "NeonUnlock"},
                                         {6, "GarageRandomItemUnlock"},
                                         {7, "7"}});
}

TEST(ProgressionEnumNames, ExperienceIncomeSource) {
    // With one member at 0, the number 1 is already outside.
    ExpectNames<EExperienceIncomeSource>({{0, "CarUpgradeReward"}, {1, "1"}});
}

} // namespace
} // namespace Tarvo::Velorun
