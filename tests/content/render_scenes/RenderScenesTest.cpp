/*
 * Loads the garage, pit stop and shop stages through their loaders and checks that each is
 * complete, drawn on its own layer only, out of sight of the others and framed by its camera. One
 * table names each stage's path, layer and expected parts. LoadAll turns the table into live
 * scenes in the same order, which lets a test match a scene to its row by index.
 */
#include "content/render_scenes/RenderScenes.h"

#include "src/cars/CarVisualConfigurator.h"
#include "src/level/GameLayers.h"
#include "src/render_scenes/PitStopRenderScene.h"
#include "src/render_scenes/ShopRenderScene.h"
#include "src/render_scenes/SingleObjectRenderScene.h"
#include "tests/src/render_scenes/RenderSceneFixture.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace RenderSceneTests {
namespace {

using Engine::Vector3;
using Tarvo::Velorun::GameLayers;
using Tarvo::Velorun::Content::RenderScenes;

// One stage to check. The path goes to the loader and into the failure messages; the layer is the
// one its camera, light and meshes must all share.
struct SceneCase {
    const char* path;
    int layer;
    // What the scene's own component must hold.
    std::function<bool(RenderScene&)> holdsItsParts;
};

// Built at the first call and kept for the whole run, so references to its rows stay valid.
const std::vector<SceneCase>& Cases() {
    static const std::vector<SceneCase> cases{
        {RenderScenes::GarageScenePath, GameLayers::GarageRender,
         [](RenderScene& scene) {
             // A scene of another type casts to null, and the chain below then ends in false
             // before it touches a member.
             auto* single = dynamic_cast<Tarvo::Velorun::SingleObjectRenderScene*>(&scene);
             return single && single->Pivot && single->FakeShadow && single->FakeShadow->layer() == GameLayers::GarageRender;
         }},
        {RenderScenes::PitStopScenePath, GameLayers::PitstopRender,
         [](RenderScene& scene) {
             auto* pitStop = dynamic_cast<Tarvo::Velorun::PitStopRenderScene*>(&scene);
             return pitStop && pitStop->CurrentCar() && pitStop->CurrentCar()->visualOnly;
         }},
        {RenderScenes::ShopScenePath, GameLayers::PitstopRender,
         [](RenderScene& scene) {
             // The last comparison catches one car filling both places, which the size and null
             // checks would let through.
             auto* shop = dynamic_cast<Tarvo::Velorun::ShopRenderScene*>(&scene);
             return shop && shop->cars.size() == 2 && shop->cars[0] && shop->cars[1] && shop->cars[0] != shop->cars[1];
         }},
    };
    return cases;
}

class RenderScenesTest : public RenderSceneFixture {
protected:
    void SetUp() override {
        RenderSceneFixture::SetUp();
        // Registered before any test calls LoadAll, whose loaders look the stages up by these
        // paths.
        RenderScenes::RegisterAll();
    }

    // The result keeps the order of Cases(), and a stage that did not load leaves a null in its
    // place, so callers check each entry before using it.
    std::vector<RenderScene*> LoadAll(int seed = 0) {
        std::vector<RenderSceneLoader*> loaders;
        for (const SceneCase& c : Cases()) {
            loaders.push_back(AddLoader(c.path, seed));
            loaders.back()->Load();
        }
        // One frame passes before the loaders are asked for their scenes.
        RunFrames(1);
        std::vector<RenderScene*> scenes;
        for (RenderSceneLoader* loader : loaders) scenes.push_back(loader->CurrentRenderScene());
        return scenes;
    }
};

TEST_F(RenderScenesTest, EachSceneHasItsCameraLightAndPartsOnItsOwnLayer) {
    const std::vector<RenderScene*> scenes = LoadAll();
    for (size_t i = 0; i < Cases().size(); ++i) {
        const SceneCase& c = Cases()[i];
        RenderScene* scene = scenes[i];
        ASSERT_NE(scene, nullptr) << c.path;
        EXPECT_TRUE(c.holdsItsParts(*scene)) << c.path;
        ASSERT_TRUE(scene->Cam) << c.path;
        ASSERT_TRUE(scene->Light) << c.path;
        // A mask with a single bit: layer 5 would give 32. Comparing for equality also fails a
        // camera or light that reaches any further layer.
        const Engine::LayerMask only(1u << c.layer);
        EXPECT_EQ(scene->Cam->cullingMask().value, only.value) << c.path;
        EXPECT_EQ(scene->Light->cullingMask().value, only.value) << c.path;
        EXPECT_EQ(scene->Cam->clearFlags(), Engine::CameraClearFlags::SolidColor) << c.path;
        EXPECT_FALSE(scene->Cam->enabled()) << c.path << ": no texture yet";
        for (auto* renderer : scene->gameObject()->GetComponentsInChildren<Engine::MeshRenderer>(true))
            EXPECT_EQ(renderer->layer(), c.layer) << c.path << ": " << renderer->gameObject()->name();
    }
}

TEST_F(RenderScenesTest, NoCameraReachesAnotherStageOrTheTracks) {
    std::vector<RenderScene*> scenes = LoadAll();
    // A second set under seed 1 joins the first, six scenes in all, so two copies of the same
    // stage are held apart as well as different stages.
    const std::vector<RenderScene*> lifted = LoadAll(1);
    scenes.insert(scenes.end(), lifted.begin(), lifted.end());
    for (RenderScene* scene : scenes) {
        ASSERT_NE(scene, nullptr);
        const Vector3 eye = scene->Cam->transform()->position();
        // The far plane added to the eye's height bounds what the camera can reach even if it
        // looked straight up: an eye at -1200 with a far plane of 100 reaches -1100 and passes.
        EXPECT_LT(eye.y + scene->Cam->farClipPlane(), -1000.0f) << "far below any track";
        // Each pair is measured from both sides, because the two cameras may have different far
        // planes.
        for (RenderScene* other : scenes) {
            if (other == scene) continue;
            const float distance = Vector3::Distance(eye, other->transform()->position());
            // The distance runs to the other stage's root, so 10 units are kept spare for the
            // parts standing around it.
            EXPECT_GT(distance, scene->Cam->farClipPlane() + 10.0f)
                << scene->gameObject()->name() << " sees " << other->gameObject()->name();
        }
    }
}

TEST_F(RenderScenesTest, EachCameraLooksAtTheMiddleOfItsStage) {
    const std::vector<RenderScene*> scenes = LoadAll();
    Engine::RenderTexture texture(512, 512);
    for (RenderScene* scene : scenes) {
        ASSERT_NE(scene, nullptr);
        // Set before projecting: the 256 expected below is the middle of this 512 pixel square.
        scene->SetRenderTexture(&texture);
        const Vector3 floorMiddle = scene->transform()->position();
        const Vector3 onScreen = scene->Cam->WorldToScreenPoint(floorMiddle + Vector3::up() * 0.5f);
        // Cameras aim a little ahead of a car's middle.
        EXPECT_NEAR(onScreen.x, 256.0f, 40.0f) << scene->gameObject()->name();
        EXPECT_NEAR(onScreen.y, 256.0f, 40.0f) << scene->gameObject()->name();
        // The depth must be positive and more than 5 units, since a point behind the camera could
        // also project near the middle.
        EXPECT_GT(onScreen.z, 5.0f);
    }
}

} // namespace
} // namespace RenderSceneTests
