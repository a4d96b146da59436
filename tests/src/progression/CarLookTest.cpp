/*
 * Checks how a CarLook turns four IDs into calls on a visual configurator. SetUp() fills the car,
 * tire, skin and neon banks with named items, and a recording configurator turns the calls into
 * text so that their order and arguments are compared together. The selected look comes from the
 * profile, which the first test changes by unlocking items.
 */
#include "src/progression/CarLook.h"
#include "src/progression/CarNeon.h"
#include "src/progression/CarSkin.h"
#include "src/progression/CarTier.h"
#include "src/progression/CarTire.h"
#include "src/progression/ICarVisualConfigurator.h"
#include "src/progression/UnlockCommonHelper.h"
#include "tests/src/progression/ProgressionFixture.h"

namespace Tarvo::Velorun::Testing {
namespace {

// Writes down each call instead of building a car. A single list for all four kinds keeps their
// relative order, which separate lists would lose.
class RecordingConfigurator : public ICarVisualConfigurator {
public:
    void SetCar(const CarTier& car) override { steps.push_back("car " + car.carAssetName); }
    void ApplyTire(const CarTire& tire) override { steps.push_back("tire " + tire.tireName); }
    void ApplySkin(const CarSkin& skin) override { steps.push_back("skin " + skin.skinName); }
    void ApplyNeon(const CarNeon& neon) override { steps.push_back("neon " + neon.neonName); }
    std::vector<std::string> steps;
};

class CarLookTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        json base = Tier(2, 2, 2);
        base["carAssetName"] = "Base";
        json second = Tier(2, 2, 2);
        second["carAssetName"] = "Second";
        // Car 2 has two tiers with different asset names, so the recorded name tells which tier
        // was used.
        WriteBank("Data/CarsBank", "cars", {CarItem(1, {Tier(2, 2, 2)}), CarItem(2, {base, second})});
        json tire = Item(3);
        tire["tireName"] = "Slick";
        WriteBank("Data/CarTiresBank", "carTires", {Item(1), tire});
        json skin = Item(4);
        skin["skinName"] = "Ocean";
        WriteBank("Data/CarSkinsBank", "carSkins", {Item(1), skin});
        json neon = Item(1);
        neon["neonName"] = "No Light";
        WriteBank("Data/CarNeonsBank", "carNeons", {neon});
    }
};

TEST_F(CarLookTest, TheSelectedLookIsDressedTierFirstThenTireSkinAndNeon) {
    // Unlocking also selects the item: the test makes no separate selection before it reads the
    // selected look. The neon is never unlocked here, so the starting one is expected.
    UnlockCommonHelper::UnlockItem(EUnlockableItemType::Car, 2, UnlockSource::Shop, EItemUnlockCurrencySource::SofCurrency);
    UnlockCommonHelper::UnlockItem(EUnlockableItemType::Tire, 3, UnlockSource::Progress, EItemUnlockCurrencySource::Ads);
    UnlockCommonHelper::UnlockItem(EUnlockableItemType::Skin, 4, UnlockSource::Chest, EItemUnlockCurrencySource::Free);
    // The tier is part of the car's upgrade state and not of the four IDs, so it is set apart from
    // the unlocks.
    Profile().CarUpgradeData().GetCarUpgradeState(2).SetCarTier(1);
    RecordingConfigurator configurator;
    ASSERT_TRUE(CarLook::Selected().DressIn(configurator));
    EXPECT_EQ(configurator.steps, (std::vector<std::string>{"car Second", "tire Slick", "skin Ocean", "neon No Light"}));
}

TEST_F(CarLookTest, ALookWithAnUnknownIdDressesNothing) {
    RecordingConfigurator configurator;
    // The values are car, tire, skin and neon; only skin 9 is unknown. Nothing may be recorded,
    // not even the valid car, so all lookups must succeed before the first call to the
    // configurator. Otherwise a car would be left half dressed.
    EXPECT_FALSE((CarLook{1, 1, 9, 1}).DressIn(configurator));
    EXPECT_TRUE(configurator.steps.empty());
    EXPECT_TRUE(log->Contains("Can't find CarSkin with ID: <b>9</b>"));
}

} // namespace
} // namespace Tarvo::Velorun::Testing
