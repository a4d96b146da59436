#include "src/services/EAdPlacementType.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Tarvo::Velorun {
namespace {

TEST(EAdPlacementType, MemberNamesByValue) {
    const std::vector<std::pair<int, std::string>> rows{
        {0, "Shop"},
        {1, "CurrencyIncrease"},
        {2, "ClaimReward"},
        {3, "Chests"},
        {4, "CarUpgradeScreen"},
        {5, "CarsOfferScreen"},
        {6, "BossSkip"},
        {7, "7"},
    };
    for (const auto& [value, name] : rows) EXPECT_EQ(ToString(static_cast<EAdPlacementType>(value)), name) << value;
}

} // namespace
} // namespace Tarvo::Velorun
