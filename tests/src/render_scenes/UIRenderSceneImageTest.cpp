/*
 * Checks UI images that display a separately loaded render scene. Each image has its own loader,
 * yet loaders of the same scene share one load through SceneDict, and the scene stays until the
 * last image hides. Enabling an image creates its texture at once, while the picture appears only
 * after the scene has loaded a few frames later. The scene has one camera, so it draws for one
 * image at a time.
 */
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "src/render_scenes/UIRenderSceneImage.h"
#include "tests/src/render_scenes/RenderSceneFixture.h"

#include <gtest/gtest.h>

namespace RenderSceneTests {
namespace {

using Tarvo::Velorun::UIRenderSceneImage;

class UIRenderSceneImageTest : public RenderSceneFixture {
protected:
    // A raw image with its own loader of the test stage; created inactive so the test enables it.
    UIRenderSceneImage* AddImage(const char* name) {
        RenderSceneLoader* loader = AddLoader();
        Engine::GameObject* object = Engine::GameObject::Create(name);
        // Activation starts the loading, so the image, loader and resolution below must be in
        // place before the object is enabled.
        object->SetActive(false);
        auto* image = object->AddComponent<UIRenderSceneImage>();
        image->img = object->AddComponent<Engine::RawImage>();
        image->sceneLoader = loader;
        image->RenderResolution = {256, 128};
        return image;
    }
    // Looks at the first dictionary entry only, which is enough while the tests use a single
    // scene. Returns null when nothing is registered or the scene has not finished loading.
    static Engine::Camera* StageCamera() {
        const auto& dict = RenderSceneLoader::SceneDict();
        return dict.empty() || !dict.begin()->second->scene ? nullptr : dict.begin()->second->scene->Cam.Get();
    }
};

TEST_F(UIRenderSceneImageTest, ImagesOfOneSceneShareOneLoadAndTheCameraDrawsForTheLastToArrive) {
    UIRenderSceneImage* first = AddImage("First");
    UIRenderSceneImage* second = AddImage("Second");
    first->gameObject()->SetActive(true);
    second->gameObject()->SetActive(true);
    ASSERT_TRUE(first->RendTexture);
    EXPECT_EQ(first->RendTexture->width(), 256);
    EXPECT_EQ(first->RendTexture->height(), 128);
    EXPECT_FALSE(first->img->enabled()) << "nothing to show before the scene is there";

    // Loading is not immediate; the scene and the images are checked after two frames.
    RunFrames(2);
    EXPECT_EQ(LoadedScenesNamed(TestScene), 1);
    EXPECT_TRUE(first->img->enabled());
    EXPECT_TRUE(second->img->enabled());
    EXPECT_EQ(first->img->texture(), first->RendTexture);
    ASSERT_NE(StageCamera(), nullptr);
    // Both images are enabled, but the camera has one target, and the image that arrived second
    // has replaced the first one's texture.
    EXPECT_EQ(StageCamera()->targetTexture(), second->RendTexture.get());
}

TEST_F(UIRenderSceneImageTest, HidingReleasesTheTextureAndTheLastImageToHideUnloadsTheScene) {
    UIRenderSceneImage* first = AddImage("First");
    UIRenderSceneImage* second = AddImage("Second");
    first->gameObject()->SetActive(true);
    second->gameObject()->SetActive(true);
    RunFrames(2);

    // The second image owns the texture the camera draws into, so hiding it takes away the target
    // while the scene stays loaded for the first.
    second->gameObject()->SetActive(false);
    RunFrames(2);
    EXPECT_FALSE(second->RendTexture);
    EXPECT_FALSE(second->img->texture());
    EXPECT_EQ(LoadedScenesNamed(TestScene), 1) << "the first image still shows the scene";
    ASSERT_NE(StageCamera(), nullptr);
    EXPECT_FALSE(StageCamera()->enabled()) << "a camera whose texture is gone must not draw to the window";

    // With no image left, the scene is unloaded and its dictionary entry goes too.
    first->gameObject()->SetActive(false);
    RunFrames(2);
    EXPECT_EQ(LoadedScenesNamed(TestScene), 0);
    EXPECT_TRUE(RenderSceneLoader::SceneDict().empty());
}

} // namespace
} // namespace RenderSceneTests
