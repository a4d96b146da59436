/*
 * Exercises how a render scene controls its camera: which camera and light it adopts, when that
 * camera may draw, and what follows when its texture is cleared, destroyed or released. Most tests
 * build a stage with MakeScene, act on the scene and then read the camera's target and enabled
 * flag. The rule behind them is that the camera is on only while it has a texture and rendering is
 * enabled. Frames are run where an effect has to wait for the scene's own update or for the end of
 * a frame.
 */
#include "src/render_scenes/RenderScene.h"

#include "src/render_scenes/RenderSceneTexture.h"
#include "tests/src/render_scenes/RenderSceneFixture.h"

#include "engine/render/RenderTexture.h"

#include <gtest/gtest.h>

#include <memory>

namespace RenderSceneTests {
namespace {

using Engine::GameObject;
using Tarvo::Velorun::RenderSceneTexture;

class RenderSceneTest : public RenderSceneFixture {
protected:
    GameObject* Child(GameObject* parent, const char* name) {
        GameObject* child = GameObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }

    // A stage with a camera, a light and one scene object, its RenderScene added last.
    RenderScene* MakeScene() {
        GameObject* stage = GameObject::Create("Stage");
        Child(stage, "Camera")->AddComponent<Engine::Camera>();
        Child(stage, "Light")->AddComponent<Engine::Light>();
        // Each call overwrites prop, so after several MakeScene calls it names the object of the
        // newest stage only.
        prop = Child(stage, "Prop");
        // The stage is active, so the scene looks for its camera and light as it is added; both
        // children must exist by then.
        auto* scene = stage->AddComponent<RenderScene>();
        scene->SceneObjects.emplace_back(prop);
        return scene;
    }

    GameObject* prop = nullptr;
};

TEST_F(RenderSceneTest, TakesTheCameraAndLightBelowItUnlessTheyAreSet) {
    GameObject* stage = GameObject::Create("Stage");
    // An inactive stage delays the scene's start, which leaves room to set Cam first. On an active
    // stage the scene would already have taken the first camera.
    stage->SetActive(false);
    auto* first = Child(stage, "First")->AddComponent<Engine::Camera>();
    auto* chosen = Child(stage, "Chosen")->AddComponent<Engine::Camera>();
    auto* light = Child(stage, "Light")->AddComponent<Engine::Light>();
    auto* scene = stage->AddComponent<RenderScene>();
    scene->Cam = chosen;
    stage->SetActive(true);
    EXPECT_EQ(scene->Cam.Get(), chosen);
    EXPECT_EQ(scene->Light.Get(), light);
    EXPECT_EQ(MakeScene()->Cam->gameObject()->name(), "Camera");
    EXPECT_TRUE(first->enabled()) << "only the scene's own camera is switched";
}

TEST_F(RenderSceneTest, TheCameraDrawsOnlyIntoATextureAndOnlyWhileTheSceneRenders) {
    RenderScene* scene = MakeScene();
    EXPECT_FALSE(scene->Cam->enabled()) << "no texture yet: it would draw to the window";
    Engine::RenderTexture texture(8, 8);
    struct Case {
        bool withTexture;
        bool render;
        bool cameraOn;
    };
    // Walks through all four combinations on one scene, so each case also tests the change from
    // the one before. With a texture but rendering disabled, the camera keeps its target and is
    // merely switched off. The prop follows the render flag alone.
    for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}, Case{false, false, false}}) {
        if (c.render) scene->EnableRender();
        else scene->DisableRender();
        scene->SetRenderTexture(c.withTexture ? &texture : nullptr);
        EXPECT_EQ(scene->Cam->targetTexture(), c.withTexture ? &texture : nullptr);
        EXPECT_EQ(scene->Cam->enabled(), c.cameraOn) << c.withTexture << c.render;
        EXPECT_EQ(prop->activeSelf(), c.render) << c.withTexture << c.render;
        EXPECT_EQ(scene->IsRenderEnabled(), c.render);
    }
}

TEST_F(RenderSceneTest, ACameraWhoseTextureWasDestroyedIsSwitchedOffBeforeTheNextRender) {
    RenderScene* scene = MakeScene();
    auto texture = std::make_unique<Engine::RenderTexture>(8, 8);
    scene->SetRenderTexture(texture.get());
    ASSERT_TRUE(scene->Cam->enabled());
    // The scene is not told about this, so it has to notice the lost texture by itself during the
    // next frame.
    texture.reset();
    RunFrames(1);
    EXPECT_EQ(scene->Cam->targetTexture(), nullptr);
    EXPECT_FALSE(scene->Cam->enabled());
}

TEST_F(RenderSceneTest, AReleasedTextureIsNoLongerAnyCamerasTarget) {
    RenderScene* first = MakeScene();
    RenderScene* second = MakeScene();
    RenderScene* other = MakeScene();
    auto texture = RenderSceneTexture::Create();
    auto otherTexture = RenderSceneTexture::Create();
    EXPECT_EQ(texture->width(), 512);
    EXPECT_EQ(texture->height(), 512);
    first->SetRenderTexture(texture.get());
    second->SetRenderTexture(texture.get());
    other->SetRenderTexture(otherTexture.get());
    // Release empties the caller's pointer and detaches both cameras that drew into this texture.
    // The third scene has a texture of its own and must stay untouched.
    RenderSceneTexture::Release(texture);
    EXPECT_EQ(texture, nullptr);
    for (RenderScene* scene : {first, second}) {
        EXPECT_EQ(scene->Cam->targetTexture(), nullptr);
        EXPECT_FALSE(scene->Cam->enabled());
    }
    EXPECT_EQ(other->Cam->targetTexture(), otherTexture.get());
    EXPECT_TRUE(other->Cam->enabled());
    first->EnableRender();
    RunFrames(1);
    EXPECT_FALSE(first->Cam->enabled()) << "rendering again needs a new texture";
    // Releasing a pointer that is already empty is allowed and leaves it empty.
    RenderSceneTexture::Release(texture);
    EXPECT_EQ(texture, nullptr);
}

TEST_F(RenderSceneTest, RenderingForOneFrameLeavesTheSceneInactiveAfterTwoEndsOfFrame) {
    RenderScene* scene = MakeScene();
    GameObject* stage = scene->gameObject();
    // Starting inactive proves that the one-frame request itself activates the stage.
    stage->SetActive(false);
    scene->EnableRenderForOneFrame();
    EXPECT_TRUE(stage->activeSelf());
    RunFrames(1);
    EXPECT_TRUE(stage->activeSelf());
    RunFrames(1);
    EXPECT_FALSE(stage->activeSelf());
    // Two more frames confirm that the stage stays off once the request has run out.
    RunFrames(2);
    EXPECT_FALSE(stage->activeSelf());
}

} // namespace
} // namespace RenderSceneTests
