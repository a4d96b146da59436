/*
 * Checks how the shop scene fills its car slots from a list of car ids and dresses the cars in the
 * chosen skin, neon and tires. The fixture builds a stage with two slots; each test calls SetCars
 * and inspects the slots in order. Items have to be set on the scene before SetCars, which is the
 * call that applies them. Ids and slots are paired by position, and a surplus on either side is
 * ignored.
 */
#include "src/render_scenes/ShopRenderScene.h"

#include "content/render_scenes/PreviewStudio.h"
#include "src/level/GameLayers.h"
#include "src/progression/CarNeonsBank.h"
#include "src/progression/CarSkinsBank.h"
#include "src/progression/CarTiresBank.h"
#include "tests/src/render_scenes/PreviewCarFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace RenderSceneTests {
namespace {

using Engine::GameObject;
using Tarvo::Velorun::GameLayers;
using Tarvo::Velorun::ShopRenderScene;
using Tarvo::Velorun::Content::PreviewStudio;

class ShopRenderSceneTest : public PreviewCarFixture {
protected:
    void SetUp() override {
        PreviewCarFixture::SetUp();
        GameObject* stage = GameObject::Create("CarsOffer");
        scene = stage->AddComponent<ShopRenderScene>();
        for (float x : {-1.5f, 1.5f}) scene->cars.emplace_back(PreviewStudio::AddCarSlot(stage, "Car", {x, 0.0f, 0.0f}, 0.0f));
    }

    // Uses at, so an index beyond the two slots throws instead of reading outside the list.
    CarVisualConfigurator& Slot(size_t i) { return *scene->cars.at(i); }

    ShopRenderScene* scene = nullptr;
};

TEST_F(ShopRenderSceneTest, ThreeCarsForTwoSlotsFillTheTwoWithTheirFirstTier) {
    // Id 3 goes to slot 0 as Comet and id 1 to slot 1 as Pebble. Id 2 has no slot left, and
    // dropping it must not log an error.
    scene->SetCars({3, 1, 2});
    EXPECT_EQ(BodyName(Slot(0)), "Comet_T1");
    EXPECT_EQ(BodyName(Slot(1)), "Pebble_T1");
    EXPECT_TRUE(log->errors.empty());
}

TEST_F(ShopRenderSceneTest, EveryCarWearsTheItemsThatAreSetAndStandsOnThePitStopLayer) {
    scene->skin = *Tarvo::Velorun::CarSkinsBank::Instance().GetItemT(2);
    scene->neon = *Tarvo::Velorun::CarNeonsBank::Instance().GetItemT(3);
    scene->SetCars({4, 5});
    for (size_t i = 0; i < 2; ++i) {
        const CarVisualConfigurator& car = Slot(i);
        EXPECT_EQ(Paint(car), SkinMaterial("Materials/Skins/Ocean")) << i;
        ASSERT_TRUE(car.currentNeon) << i;
        EXPECT_EQ(car.currentNeon->name(), "MagentaGlow") << i;
        ASSERT_TRUE(car.tireBackLeft) << i;
        EXPECT_EQ(car.tireBackLeft->name(), "WheelModel") << "no tire set: the mounts stay empty";
        EXPECT_TRUE(AllBelow(*car.gameObject(), [](const GameObject& o) { return o.layer() == GameLayers::PitstopRender; })) << i;
    }

    scene->tire = *Tarvo::Velorun::CarTiresBank::Instance().GetItemT(2);
    // One id for two slots: only slot 0 is dressed again, now with the tires, while slot 1 keeps
    // its earlier look.
    scene->SetCars({4});
    RunFrames(1);
    EXPECT_EQ(Slot(0).tireBackLeft->name(), "Slick");
    EXPECT_EQ(Slot(0).tireBackLeft->layer(), GameLayers::PitstopRender);
    EXPECT_EQ(Slot(1).tireBackLeft->name(), "WheelModel") << "a slot past the ids is left as it was";
}

TEST_F(ShopRenderSceneTest, ACarMissingFromTheBankLeavesItsSlotAsItWas) {
    scene->SetCars({1, 2});
    // Kept to compare identity: the same body object must still be there, not an equal one built
    // anew.
    Engine::Ref<GameObject> body = Slot(0).carBody;
    // The unknown id 99 skips slot 0 but does not stop the loop, so slot 1 still changes from car
    // 2 to car 3.
    scene->SetCars({99, 3});
    EXPECT_TRUE(log->Contains("Can't find Car with ID: <b>99</b>"));
    EXPECT_EQ(Slot(0).carBody, body);
    EXPECT_EQ(BodyName(Slot(1)), "Comet_T1");
}

TEST_F(ShopRenderSceneTest, PlayingAPurchaseRaisesTheSlotsEvent) {
    std::vector<int> raised;
    scene->onPurchaseWithIndex += [&raised](int index) { raised.push_back(index); };
    // Played in reverse order, so the recorded list shows that the event carries the index passed
    // in and not a running count.
    scene->PlayPurchaseCar(1);
    scene->PlayPurchaseCar(0);
    EXPECT_EQ(raised, (std::vector<int>{1, 0}));
}

} // namespace
} // namespace RenderSceneTests
