#pragma once

#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"

#include <GLES3/gl3.h>

#include <memory>
#include <string>

namespace Tarvo::Velorun::Content {

// Every canvas drawn offscreen over a dark clear colour at width x height, read back.
inline std::unique_ptr<Engine::Texture2D> DrawCanvasesOffscreen(int width, int height) {
    Engine::Canvas::ForceUpdateCanvases();
    Engine::RenderTexture target(width, height);
    if (!target.Create()) return nullptr;
    Engine::RenderTexture::SetActive(&target);
    Engine::RenderTexture::BindActive();
    glViewport(0, 0, width, height);
    glClearColor(0.05f, 0.08f, 0.15f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    Engine::CanvasRenderer renderer;
    renderer.DrawOverlay(width, height);
    auto image = std::make_unique<Engine::Texture2D>(1, 1);
    image->ReadPixels(0, 0, width, height);
    Engine::RenderTexture::SetActive(nullptr);
    return image;
}

// The first object named `name` below `under`, depth first; null when there is none.
inline Engine::Transform* FindNamed(Engine::Transform* under, const std::string& name) {
    for (int i = 0; i < under->childCount(); ++i) {
        Engine::Transform* child = under->GetChild(i);
        if (child->gameObject()->name() == name) return child;
        if (Engine::Transform* found = FindNamed(child, name)) return found;
    }
    return nullptr;
}

} // namespace Tarvo::Velorun::Content
