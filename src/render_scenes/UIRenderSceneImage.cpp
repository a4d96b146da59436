/*
 * Joins a UI image and a loaded render scene through one shared texture. Enabling prepares the
 * texture, hides the image and asks for the scene; the load callback makes the connection, and
 * disabling takes it apart.
 */
#include "src/render_scenes/UIRenderSceneImage.h"

#include "engine/core/Debug.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "src/render_scenes/RenderScene.h"
#include "src/render_scenes/RenderSceneLoader.h"
#include "src/render_scenes/RenderSceneTexture.h"

namespace Tarvo::Velorun {

void UIRenderSceneImage::OnEnable() {
    if (AutoCreateTexture) RendTexture = RenderSceneTexture::Create(RenderResolution.width, RenderResolution.height);
    if (img) img->SetEnabled(false);
    if (!sceneLoader) {
        Engine::Debug::LogError("UIRenderSceneImage '" + gameObject()->name() + "' has no scene to show");
        return;
    }
    // The load may finish after this object is destroyed or disabled, so the callback checks both
    // before using it.
    sceneLoader->Load([self = Engine::Ref<UIRenderSceneImage>(this)] {
        if (self && self->isActiveAndEnabled()) self->OnSceneLoaded();
    });
}

void UIRenderSceneImage::OnSceneLoaded() {
    RenderScene* scene = sceneLoader ? sceneLoader->CurrentRenderScene() : nullptr;
    if (!scene) return;
    if (img) img->SetTexture(RendTexture);
    scene->SetRenderTexture(RendTexture.get());
    if (img) img->SetEnabled(true);
}

void UIRenderSceneImage::OnDisable() {
    if (UnloadOnHide && sceneLoader) sceneLoader->Unload();
    if (!AutoCreateTexture) return;
    // The image lets go of the texture before it is freed.
    if (img) img->SetTexture(nullptr);
    RenderSceneTexture::Release(RendTexture);
}

} // namespace Tarvo::Velorun
