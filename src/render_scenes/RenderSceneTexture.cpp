/*
 * Creates render textures and frees them, first detaching the cameras that still draw into the one
 * being freed.
 */
#include "src/render_scenes/RenderSceneTexture.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace Tarvo::Velorun {

std::shared_ptr<Engine::RenderTexture> RenderSceneTexture::Create(int width, int height) {
    return std::make_shared<Engine::RenderTexture>(width, height);
}

void RenderSceneTexture::Release(std::shared_ptr<Engine::RenderTexture>& texture) {
    if (!texture) return;
    for (Engine::Camera* camera : Engine::Camera::allCameras()) {
        if (camera->targetTexture() != texture.get()) continue;
        camera->SetTargetTexture(nullptr);
        camera->SetEnabled(false);
    }
    // Other holders of the shared pointer see this too; the reset clears just the caller's
    // pointer, so a repeated call returns at the top.
    texture->Release();
    texture.reset();
}

} // namespace Tarvo::Velorun
