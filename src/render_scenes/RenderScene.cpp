/*
 * Controls when a render scene's camera may draw. The render switch and the presence of a target
 * texture are combined in RefreshCamera, which runs after each change of either and once more
 * every frame.
 */
#include "src/render_scenes/RenderScene.h"

#include "engine/core/Routine.h"
#include "engine/render/RenderTexture.h"

namespace Tarvo::Velorun {

void RenderScene::Awake() {
    // True also searches inactive children, so a camera that starts switched off is found.
    if (!Cam) Cam = gameObject()->GetComponentInChildren<Engine::Camera>(true);
    if (!Light) Light = gameObject()->GetComponentInChildren<Engine::Light>(true);
    RefreshCamera();
}

// A destroyed texture leaves its cameras without a target, which would mean the window.
void RenderScene::LateUpdate() { RefreshCamera(); }

void RenderScene::RefreshCamera() {
    if (Cam) Cam->SetEnabled(m_RenderEnabled && Cam->targetTexture() != nullptr);
}

void RenderScene::SetRenderTexture(Engine::RenderTexture* texture) {
    // Without a camera the texture is dropped, not kept for later.
    if (!Cam) return;
    Cam->SetTargetTexture(texture);
    RefreshCamera();
}

void RenderScene::DisableRender() {
    // The switch is remembered apart from the camera's own state, so setting a texture while
    // rendering is off does not turn the camera on.
    m_RenderEnabled = false;
    RefreshCamera();
    for (const Engine::Ref<Engine::GameObject>& object : SceneObjects)
        if (object) object->SetActive(false);
}

void RenderScene::EnableRender() {
    m_RenderEnabled = true;
    RefreshCamera();
    for (const Engine::Ref<Engine::GameObject>& object : SceneObjects)
        if (object) object->SetActive(true);
}

void RenderScene::EnableRenderForOneFrame() {
    // Must come first: a coroutine can't start on an inactive object. The render switch is not
    // touched, so a scene turned off by DisableRender still draws nothing.
    gameObject()->SetActive(true);
    StartCoroutine(DeactivateAfterFrame());
}

Engine::Routine RenderScene::DeactivateAfterFrame() {
    // The first wait ends the frame in which the object was activated, the second gives it one
    // whole frame to draw.
    co_await Engine::EndOfFrame();
    co_await Engine::EndOfFrame();
    gameObject()->SetActive(false);
}

} // namespace Tarvo::Velorun
