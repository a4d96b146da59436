#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

#include <vector>

namespace Engine {
class RenderTexture;
}

namespace Tarvo::Velorun {

// The root of a small scene loaded next to the main one, whose camera draws a menu view into a texture.
// The camera only ever draws into a texture: without one (or once it is gone) it stays off, so a render
// scene never draws over the game's own view.
class RenderScene : public Engine::Behaviour {
public:
    // Taken from the scene's objects when not set.
    Engine::Ref<Engine::Camera> Cam;
    Engine::Ref<Engine::Light> Light;
    // Shown only while the scene renders.
    std::vector<Engine::Ref<Engine::GameObject>> SceneObjects;

    void Awake() override;
    void LateUpdate() override;

    // The camera draws into the texture from now on (while the scene renders); null stops it.
    void SetRenderTexture(Engine::RenderTexture* texture);
    virtual void DisableRender();
    virtual void EnableRender();
    // Draws for one frame (the garage grid redraws an item only when it changes), then goes inactive again.
    void EnableRenderForOneFrame();

    // Whether the scene wants its camera to draw; it draws only while it has a texture as well.
    bool IsRenderEnabled() const { return m_RenderEnabled; }

private:
    void RefreshCamera();
    Engine::Routine DeactivateAfterFrame();

    bool m_RenderEnabled = true;
};

} // namespace Tarvo::Velorun
