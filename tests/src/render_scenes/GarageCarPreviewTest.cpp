/*
 * Drives a garage preview through a real scene loader and checks which car, look and layer end up
 * on the stage. The fixture puts loader and preview on one screen object, with the garage scene
 * chosen but not loaded. A test then either shows the preview itself or goes through ShowCar,
 * which shows it, runs a frame for the load and sets the car. The stage and the configurator are
 * read back from loader and preview, so both are there only once the scene has loaded.
 */
#include "src/render_scenes/GarageCarPreview.h"

#include "content/cars/CarPrefabs.h"
#include "content/render_scenes/RenderScenes.h"
#include "src/cars/PlayerCarActor.h"
#include "src/level/GameLayers.h"
#include "src/render_scenes/SingleObjectRenderScene.h"
#include "tests/src/render_scenes/PreviewCarFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

#include <gtest/gtest.h>

namespace RenderSceneTests {
namespace {

using Engine::GameObject;
using Tarvo::Velorun::GameLayers;
using Tarvo::Velorun::GarageCarPreview;
using Tarvo::Velorun::SingleObjectRenderScene;
using Tarvo::Velorun::Content::RenderScenes;

class GarageCarPreviewTest : public PreviewCarFixture {
protected:
    void SetUp() override {
        PreviewCarFixture::SetUp();
        Tarvo::Velorun::Content::CarPrefabs::RegisterAll();
        RenderScenes::RegisterAll();
        GameObject* screen = GameObject::Create("GarageScreen");
        loader = screen->AddComponent<RenderSceneLoader>();
        loader->Scene = {RenderScenes::GarageScenePath, 0};
        preview = screen->AddComponent<GarageCarPreview>();
        preview->carRenderScene = loader;
        GameObject* locked = GameObject::Create("Locked");
        locked->transform()->SetParent(screen->transform(), false);
        preview->lockedObj = locked;
    }

    // Shown and loaded, with the car put in.
    CarVisualConfigurator& ShowCar(int carId, int carTier) {
        preview->SetShown(true);
        // The scene comes in during a frame. Without this one SetCar would only be remembered and
        // the dereference below would hit a null configurator, as the first test sees before its
        // load.
        RunFrames(1);
        preview->SetCar(carId, carTier);
        return *preview->carConfigurator();
    }

    SingleObjectRenderScene* Scene() const { return dynamic_cast<SingleObjectRenderScene*>(loader->CurrentRenderScene()); }

    // Handed to AllBelow, which walks the whole hierarchy, so a single part left on another layer
    // fails the check.
    static bool OnGarageLayer(const GameObject& o) { return o.layer() == GameLayers::GarageRender; }

    RenderSceneLoader* loader = nullptr;
    GarageCarPreview* preview = nullptr;
};

TEST_F(GarageCarPreviewTest, ACarAskedForBeforeTheSceneHasLoadedIsPutInOnceItHas) {
    // No scene is there yet, so the preview has to keep all four choices until the load ends.
    // Tiers count from 0 while body names count from 1: car 3 in tier 1 must come out as Comet_T2.
    preview->SetCar(3, 1);
    preview->ApplyTire(2);
    preview->ApplySkin(3);
    preview->ApplyNeon(1);
    EXPECT_EQ(preview->carConfigurator(), nullptr);
    preview->SetShown(true);
    EXPECT_TRUE(preview->IsShown());
    EXPECT_TRUE(preview->IsSceneLoading());
    RunFrames(2);
    EXPECT_FALSE(preview->IsSceneLoading());
    ASSERT_NE(Scene(), nullptr);
    EXPECT_TRUE(Scene()->IsRenderEnabled());
    ASSERT_NE(preview->carConfigurator(), nullptr);
    const CarVisualConfigurator& car = *preview->carConfigurator();
    // The configurator sits on the spawned object itself, and that object hangs directly from the
    // stage's pivot.
    EXPECT_EQ(car.gameObject(), Scene()->SpawnedObject());
    EXPECT_EQ(car.transform()->parent(), Scene()->Pivot.Get());
    EXPECT_TRUE(car.visualOnly);
    EXPECT_EQ(BodyName(car), "Comet_T2");
    EXPECT_EQ(Paint(car), SkinMaterial("Materials/Skins/Sunburst"));
    for (const Engine::Ref<GameObject>* tire : {&car.tireForwardLeft, &car.tireForwardRight, &car.tireBackLeft, &car.tireBackRight}) {
        ASSERT_TRUE(*tire);
        EXPECT_EQ((*tire)->name(), "Slick");
        EXPECT_NE((*tire)->transform()->parent()->gameObject()->GetComponent<Engine::WheelCollider>(), nullptr)
            << "each wheel model sits on its wheel";
    }
    EXPECT_TRUE(AllBelow(*car.gameObject(), OnGarageLayer));
    EXPECT_TRUE(log->errors.empty());
}

TEST_F(GarageCarPreviewTest, TheCopyOfThePlayersCarHasItsBehavioursOffAndItsBodiesKinematic) {
    const CarVisualConfigurator& car = ShowCar(1, 0);
    const GameObject& copy = *car.gameObject();
    // The body's own trigger goes with the behaviours stripped from a preview body at the end of the frame.
    RunFrames(1);
    EXPECT_NE(copy.GetComponent<Tarvo::Velorun::PlayerCarActor>(), nullptr);
    // The actor stays on the copy and is switched off, so code that looks for it still finds one.
    EXPECT_FALSE(copy.GetComponent<Tarvo::Velorun::PlayerCarActor>()->enabled());
    const auto wheels = copy.GetComponentsInChildren<Engine::WheelCollider>(true);
    // Counting the wheels first keeps the loop below from passing on an empty list.
    EXPECT_EQ(wheels.size(), 4u);
    for (auto* wheel : wheels) EXPECT_FALSE(wheel->enabled());
    const auto boxes = copy.GetComponentsInChildren<Engine::BoxCollider>(true);
    EXPECT_FALSE(boxes.empty());
    for (auto* box : boxes) EXPECT_FALSE(box->enabled()) << box->gameObject()->name();
    const auto bodies = copy.GetComponentsInChildren<Engine::Rigidbody>(true);
    ASSERT_FALSE(bodies.empty());
    for (auto* body : bodies) EXPECT_TRUE(body->isKinematic());
}

TEST_F(GarageCarPreviewTest, TheLockedMarkShowsForACarThePlayerDoesNotOwn) {
    // A new profile owns car 1 and not car 2. Going back to car 1 proves that the mark is also
    // taken off again, and no scene is needed for any of it.
    for (auto [carId, locked] : {std::pair{1, false}, {2, true}, {1, false}}) {
        preview->SetCar(carId, 0);
        EXPECT_EQ(preview->lockedObj->activeSelf(), locked) << carId;
    }
}

TEST_F(GarageCarPreviewTest, TheStageShadowShowsOnlyUnderTheNeonThatGivesNoLight) {
    const CarVisualConfigurator& car = ShowCar(2, 0);
    // Neon 1 leaves currentNeon empty, so the stage's shadow must show; 2 and 6 make a neon object
    // and must hide it. The order switches the shadow off, on and off again, and car is a
    // reference, so each pass reads the neon just applied.
    for (auto [neonId, shadow] : {std::pair{2, false}, {1, true}, {6, false}}) {
        preview->ApplyNeon(neonId);
        EXPECT_EQ(Scene()->FakeShadow->activeSelf(), shadow) << neonId;
        EXPECT_EQ(static_cast<bool>(car.currentNeon), !shadow) << neonId;
        if (car.currentNeon) {
            EXPECT_TRUE(AllBelow(*car.currentNeon, OnGarageLayer)) << neonId;
        }
    }
}

TEST_F(GarageCarPreviewTest, NewWheelsGoOnTheGarageLayerToo) {
    const CarVisualConfigurator& car = ShowCar(4, 0);
    // The new wheels are objects made after the car was put on its layer, so the layer has to be
    // set again for them.
    preview->ApplyTire(4);
    ASSERT_TRUE(car.tireForwardRight);
    EXPECT_EQ(car.tireForwardRight->name(), "ChromeStar");
    EXPECT_TRUE(AllBelow(*car.tireForwardRight, OnGarageLayer));
}

TEST_F(GarageCarPreviewTest, AnotherCarTakesThePlaceOfTheOneShownInTheSameLook) {
    ShowCar(1, 0);
    preview->ApplyTire(5);
    // A Ref turns false once its object is destroyed, which the check after the frame relies on; a
    // raw pointer would dangle.
    Engine::Ref<GameObject> first = preview->carConfigurator()->gameObject();
    preview->SetCar(2, 1);
    // The frame lets the old car's destruction go through. After it the pivot's child count of 1
    // shows that nothing was left behind, and the wheels of tire 5, NeonRim, have carried over to
    // the new car.
    RunFrames(1);
    EXPECT_FALSE(first);
    const CarVisualConfigurator& car = *preview->carConfigurator();
    EXPECT_EQ(BodyName(car), "Dart_T2");
    EXPECT_EQ(car.tireBackRight->name(), "NeonRim");
    EXPECT_EQ(Scene()->Pivot->childCount(), 1);
}

TEST_F(GarageCarPreviewTest, ShowingAndHidingSwitchTheSceneRenderingOnceLoaded) {
    preview->SetShown(false);
    RunFrames(1);
    EXPECT_FALSE(preview->IsSceneLoading());
    EXPECT_FALSE(loader->IsLoaded()) << "hiding loads nothing";

    preview->Preload();
    RunFrames(1);
    ASSERT_TRUE(loader->IsLoaded());
    // Ending on true checks that rendering comes back after it was switched off. No frame runs in
    // between, so each switch has to take effect within the call.
    for (bool shown : {true, false, true}) {
        preview->SetShown(shown);
        EXPECT_EQ(preview->IsShown(), shown);
        EXPECT_EQ(Scene()->IsRenderEnabled(), shown);
    }
}

} // namespace
} // namespace RenderSceneTests
