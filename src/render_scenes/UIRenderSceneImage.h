#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <memory>

namespace Engine {
class RawImage;
class RenderTexture;
}

namespace Tarvo::Velorun {

class RenderSceneLoader;

// Shows a render scene on the canvas: while enabled, the scene's camera draws into a texture the image
// displays. The image stays hidden until the scene is there.
class UIRenderSceneImage : public Engine::Behaviour {
public:
    struct Resolution {
        int width = 512;
        int height = 512;
    };

    Engine::Ref<Engine::RawImage> img;
    Engine::Ref<RenderSceneLoader> sceneLoader;
    // Let go of the scene when the image is disabled.
    bool UnloadOnHide = true;
    // Make the texture when enabled and free it when disabled; otherwise RendTexture is set by the scene.
    bool AutoCreateTexture = true;
    std::shared_ptr<Engine::RenderTexture> RendTexture;
    Resolution RenderResolution;

    void OnEnable() override;
    void OnDisable() override;
    virtual void OnSceneLoaded();
};

} // namespace Tarvo::Velorun
