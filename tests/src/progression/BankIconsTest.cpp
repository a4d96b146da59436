/*
 * Gathers the icon paths of the car, tire, skin, neon and league banks through a table of
 * functions, then loads each path as a sprite. The table pairs a bank with its expected number of
 * icons, so an icon added or lost shows up as well as one that fails to load.
 */
#include "src/progression/CarBank.h"
#include "src/progression/CarNeonsBank.h"
#include "src/progression/CarSkinsBank.h"
#include "src/progression/CarTiresBank.h"
#include "src/progression/LeagueIconsBank.h"
#include "tests/support/GameFixture.h"

#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Tarvo::Velorun;

// Fits banks whose items carry one icon directly. Cars and leagues need their own functions below,
// since a car has an icon per tier and a league has a small and a big one.
template <class Bank>
std::vector<std::string> CosmeticIcons() {
    std::vector<std::string> paths;
    for (const auto& item : Bank::Instance().ItemsT()) paths.push_back(item.icon);
    return paths;
}

class BankIcons : public TestSupport::GameFixture {};

// The interface shows every item by the icon path its bank gives: each must load as a sprite with its
// texture, with no error line, and one bank holds no icon twice.
TEST_F(BankIcons, EveryIconPathOfEveryBankLoadsAsASprite) {
    const struct {
        const char* bank;
        std::function<std::vector<std::string>()> icons;
        // Must be changed together with the bank's data. For leagues it counts icons, not leagues:
        // 18 stands for nine leagues with two icons each.
        size_t count;
    } banks[] = {
        {"cars (every tier)",
         [] {
             std::vector<std::string> paths;
             for (const Car& car : CarBank::Instance().ItemsT())
                 for (const CarTier& tier : car.Tiers()) paths.push_back(tier.icon);
             return paths;
         },
         17},
        {"tires", CosmeticIcons<CarTiresBank>, 6},
        {"skins", CosmeticIcons<CarSkinsBank>, 8},
        {"neons", CosmeticIcons<CarNeonsBank>, 6},
        {"leagues",
         [] {
             std::vector<std::string> paths;
             for (const LeagueIcon& league : LeagueIconsBank::Instance().Leagues) {
                 paths.push_back(league.IconSmall);
                 paths.push_back(league.IconBig);
             }
             return paths;
         },
         18},
    };
    for (const auto& bank : banks) {
        const std::vector<std::string> paths = bank.icons();
        EXPECT_EQ(paths.size(), bank.count) << bank.bank;
        // A set drops duplicates, so it is smaller than the list when a path repeats. Banks are
        // checked one at a time, so two banks may share an icon.
        EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()).size(), paths.size()) << bank.bank << " repeats an icon";
        for (const std::string& path : paths) {
            SCOPED_TRACE(std::string(bank.bank) + ": " + path);
            const auto sprite = Engine::Sprite::Load(path);
            // Ends the whole test at the first path that fails, as the lines below need the
            // sprite.
            ASSERT_NE(sprite, nullptr);
            ASSERT_NE(sprite->texture(), nullptr);
            EXPECT_GT(sprite->texture()->width(), 0);
        }
    }
    EXPECT_TRUE(log->errors.empty()) << testing::PrintToString(log->errors);
}

} // namespace
