/*
 * Plays one level to its end and follows the windows that come after it: level completed, car
 * offer, transition, start screen. Each wait names the window that must come up before the next
 * tap, so the order of the calls is the order of the flow itself.
 */
#include "src/progression/Spec.h"
#include "src/progression/UpgradeCarHelper.h"
#include "src/screens/CarsOfferScreenUI.h"
#include "src/screens/LevelTransitionWindowUI.h"
#include "tests/src/flow/LevelFlowFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace FlowTests {
namespace {

using Tarvo::Velorun::UpgradeCarHelper;
using Tarvo::Velorun::UI::CarsOfferScreenUI;
using Tarvo::Velorun::UI::LevelTransitionWindowUI;

class LevelShopStepTest : public LevelFlowFixture {
protected:
    void SetUp() override {
        LevelFlowFixture::SetUp();
        Progression([](nlohmann::ordered_json& p) { p["MetaMode"] = 0; });
    }

    bool Covered() const { return The::UIController()->GetWindow<LevelTransitionWindowUI>()->IsActive(); }
};

TEST_F(LevelShopStepTest, TheFirstTwoLockedCarsAreOfferedAndWithNothingToUpgradeTheTransitionFollowsHalfASecondLater) {
    SetUpOn("Skydrive_1");
    using Tarvo::Velorun::EUnlockableItemType;
    // Owning all tires, skins and neons and upgrading car 1 fully leaves no upgrade to buy, so no
    // upgrade step can come between the offer and the transition.
    OwnEvery(std::vector{EUnlockableItemType::Tire, EUnlockableItemType::Skin, EUnlockableItemType::Neon});
    FullyUpgrade(1);
    int upgradable = 0;
    ASSERT_FALSE(UpgradeCarHelper::AnyUpgradableCar(upgradable));
    RaceTo(1);
    ASSERT_TRUE(WaitFor("LevelCompletedUI")) << "in front: " << Front();
    Tap("NextButton");
    ASSERT_TRUE(WaitFor("CarsOfferScreenUI")) << "in front: " << Front();
    const auto& items = The::UIController()->GetWindow<CarsOfferScreenUI>()->gridList->SpawnedItems();
    std::vector<int> offered;
    for (const auto& item : items) offered.push_back(item->ItemID());
    EXPECT_EQ(offered, (std::vector<int>{2, 3}));

    Tap("SkipButton");
    // The two runs bracket the delay: 0.4 s is still short of half a second, 0.4 + 0.2 = 0.6 s is
    // past it, so the exact frame does not matter.
    RunSeconds(0.4f);
    EXPECT_FALSE(Covered()) << "the chain waits half a second of real time";
    RunSeconds(0.2f);
    EXPECT_TRUE(Covered());
    EXPECT_TRUE(WaitFor("StartScreenUI")) << "in front: " << Front();
    EXPECT_EQ(Level::Current(), nullptr);
}

} // namespace
} // namespace FlowTests
