/*
 * Checks two lookups on the ad placement enum, row by row: the printed member name and the
 * placement name used towards the ad channel.
 */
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
    // The value is streamed into the message because a failure in any row is reported at this same
    // line.
    for (const auto& [value, name] : rows) EXPECT_EQ(ToString(static_cast<EAdPlacementType>(value)), name) << value;
}

TEST(EAdPlacementType, PlacementNamesTheChannelKnows) {
    const std::vector<std::pair<int, std::string>> rows{
        {0, "ad_rewarded_shop"},
        {1, "ad_rewarded_rewardincrease"},
        {2, "skin_mfzs"},
        {3, "level_up_mfzs"},
        // The two car screens share one placement.
        {4, "dj_mfzs"},
        {5, "dj_mfzs"},
        {6, "pass_mfzs"},
        {7, ""},
    };
    // Neither name can be derived from the other: value 1 is CurrencyIncrease above but
    // ad_rewarded_rewardincrease here.
    for (const auto& [value, name] : rows)
        EXPECT_EQ(ToOrvanePlacementName(static_cast<EAdPlacementType>(value)), name) << value;
}

} // namespace
} // namespace Tarvo::Velorun
