#pragma once

#include "content/ui/GameCanvas.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "src/progression/PlayerProfile.h"
#include "tests/engine/render/RenderScene.h"
#include "tests/support/GameFixture.h"

#include <GLES3/gl3.h>

#include <memory>
#include <string>

namespace Tarvo::Velorun::Content {

// The game canvas on a fresh profile, for drawing offscreen; the screen size goes back to the reference after.
class GameCanvasGlFixture : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(RenderTests::SharedGlWindow()) << "No GL context: these tests need SDL_VIDEODRIVER=offscreen (Mesa)";
        PlayerProfile::CreateNew();
        GameCanvas::RegisterAll();
    }
    void TearDown() override {
        Engine::RenderTexture::SetActive(nullptr);
        Engine::Screen::SetSize(1080, 1920);
        GameFixture::TearDown();
    }
};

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
